<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ja">
<context>
    <name>AppStream</name>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>summary</extracomment>
        <translation>شريط ساعة مع تقويم ومؤقت للعد التنازلي وساعة إيقاف</translation>
    </message>
    <message>
        <source>Velmora is a small desktop gadget: a borderless clock strip that floats above other windows near the top right corner of the screen and shows the time of day, with the date and weekday in its tooltip.</source>
        <extracomment>p</extracomment>
        <translation>Velmora أداة سطح مكتب صغيرة: شريط ساعة بلا إطار يطفو فوق النوافذ الأخرى قرب الزاوية العليا اليمنى من الشاشة ويعرض الوقت، مع التاريخ واليوم في تلميحه.</translation>
    </message>
    <message>
        <source>Its right-click menu brings up, just below the clock:</source>
        <extracomment>p</extracomment>
        <translation>تفتح قائمة النقر بالزر الأيمن، أسفل الساعة مباشرة:</translation>
    </message>
    <message>
        <source>a month calendar on today&apos;s date;</source>
        <extracomment>li</extracomment>
        <translation>تقويمًا شهريًا على تاريخ اليوم؛</translation>
    </message>
    <message>
        <source>a countdown timer of 1 to 30 minutes;</source>
        <extracomment>li</extracomment>
        <translation>مؤقتًا للعد التنازلي من 1 إلى 30 دقيقة؛</translation>
    </message>
    <message>
        <source>a stopwatch;</source>
        <extracomment>li</extracomment>
        <translation>ساعة إيقاف؛</translation>
    </message>
    <message>
        <source>an about window with the version and a short usage text.</source>
        <extracomment>li</extracomment>
        <translation>نافذة «عن» فيها رقم الإصدار ونص استخدام قصير.</translation>
    </message>
    <message>
        <source>Every window is moved by dragging it with the left mouse button and closed by double-clicking it.</source>
        <extracomment>p</extracomment>
        <translation>تُنقل كل نافذة بسحبها بزر الفأرة الأيسر وتُغلق بالنقر المزدوج عليها.</translation>
    </message>
    <message>
        <source>It speaks Japanese, English, German, French, Spanish, Brazilian Portuguese, Simplified and Traditional Chinese, Korean and Arabic.</source>
        <extracomment>p</extracomment>
        <translation>يتحدث اليابانية والإنجليزية والألمانية والفرنسية والإسبانية والبرتغالية البرازيلية والصينية المبسطة والتقليدية والكورية والعربية.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف ‎‹%1›</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>معامل غير متوقع ‎‹%1›</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>The program&apos;s name, what is wrong with its command line, and the program&apos;s name again.</extracomment>
        <translation>%1: %2؛ انظر ‎‹%1 --help›</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes its value as the next argument: &apos;%1 %2&apos;</source>
        <extracomment>An option of Qt&apos;s given as --display=:1, and how Qt reads it: --display :1.</extracomment>
        <translation>الخيار ‎‹%1› يأخذ قيمته من المعامل التالي: ‎‹%1 %2›</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Velmora</source>
        <extracomment>Name</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Desktop Clock</source>
        <extracomment>GenericName</extracomment>
        <translation>ساعة سطح المكتب</translation>
    </message>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>Comment</extracomment>
        <translation>شريط ساعة مع تقويم ومؤقت للعد التنازلي وساعة إيقاف</translation>
    </message>
    <message>
        <source>clock;time;date;calendar;timer;countdown;stopwatch;</source>
        <extracomment>Keywords</extracomment>
        <translation>ساعة;وقت;تاريخ;تقويم;مؤقت;عد تنازلي;ساعة إيقاف;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>カレンダー表示</source>
        <extracomment>Form1.PopupMenu1.N1.Caption</extracomment>
        <translation>إظهار التقويم</translation>
    </message>
    <message>
        <source>タイマー表示</source>
        <extracomment>Form1.PopupMenu1.N2.Caption</extracomment>
        <translation>إظهار المؤقت</translation>
    </message>
    <message>
        <source>ストップウォッチ表示</source>
        <extracomment>Form1.PopupMenu1.N5.Caption</extracomment>
        <translation>إظهار ساعة الإيقاف</translation>
    </message>
    <message>
        <source>全て表示</source>
        <extracomment>Form1.PopupMenu1.N6.Caption</extracomment>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>透明化</source>
        <extracomment>Form1.PopupMenu1.N3.Caption</extracomment>
        <translation>شبه شفاف</translation>
    </message>
    <message>
        <source>フォーム同時移動</source>
        <extracomment>Form1.PopupMenu1.N7.Caption</extracomment>
        <translation>تحريك النوافذ معًا</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form1.PopupMenu1.N4.Caption</extracomment>
        <translation>عن Velmora</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form1.PopupMenu1.Exit1.Caption</extracomment>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Calender</source>
        <extracomment>Form2.Caption</extracomment>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <extracomment>Form2.AccessibleName</extracomment>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form2.PopupMenu1.Close1.Caption</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>タイマー</source>
        <extracomment>Form3.AccessibleName</extracomment>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>タイマースタート</source>
        <extracomment>Form3.PopupMenu1.N1.Caption</extracomment>
        <translation>بدء المؤقت</translation>
    </message>
    <message>
        <source> 1～10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.Caption</extracomment>
        <translation>١–١٠ دقائق</translation>
    </message>
    <message>
        <source>1分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N11.Caption</extracomment>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <source>2分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N21.Caption</extracomment>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>3分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N31.Caption</extracomment>
        <translation>٣ دقائق</translation>
    </message>
    <message>
        <source>4分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N41.Caption</extracomment>
        <translation>٤ دقائق</translation>
    </message>
    <message>
        <source>5分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N51.Caption</extracomment>
        <translation>٥ دقائق</translation>
    </message>
    <message>
        <source>6分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N61.Caption</extracomment>
        <translation>٦ دقائق</translation>
    </message>
    <message>
        <source>7分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N71.Caption</extracomment>
        <translation>٧ دقائق</translation>
    </message>
    <message>
        <source>8分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N81.Caption</extracomment>
        <translation>٨ دقائق</translation>
    </message>
    <message>
        <source>9分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N91.Caption</extracomment>
        <translation>٩ دقائق</translation>
    </message>
    <message>
        <source>10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N101.Caption</extracomment>
        <translation>١٠ دقائق</translation>
    </message>
    <message>
        <source>11～20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.Caption</extracomment>
        <translation>١١–٢٠ دقيقة</translation>
    </message>
    <message>
        <source>11分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N111.Caption</extracomment>
        <translation>١١ دقيقة</translation>
    </message>
    <message>
        <source>12分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N121.Caption</extracomment>
        <translation>١٢ دقيقة</translation>
    </message>
    <message>
        <source>13分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N131.Caption</extracomment>
        <translation>١٣ دقيقة</translation>
    </message>
    <message>
        <source>14分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N141.Caption</extracomment>
        <translation>١٤ دقيقة</translation>
    </message>
    <message>
        <source>15分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N151.Caption</extracomment>
        <translation>١٥ دقيقة</translation>
    </message>
    <message>
        <source>16分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N161.Caption</extracomment>
        <translation>١٦ دقيقة</translation>
    </message>
    <message>
        <source>17分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N171.Caption</extracomment>
        <translation>١٧ دقيقة</translation>
    </message>
    <message>
        <source>18分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N181.Caption</extracomment>
        <translation>١٨ دقيقة</translation>
    </message>
    <message>
        <source>19分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N191.Caption</extracomment>
        <translation>١٩ دقيقة</translation>
    </message>
    <message>
        <source>20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N201.Caption</extracomment>
        <translation>٢٠ دقيقة</translation>
    </message>
    <message>
        <source>21～30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.Caption</extracomment>
        <translation>٢١–٣٠ دقيقة</translation>
    </message>
    <message>
        <source>21分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N211.Caption</extracomment>
        <translation>٢١ دقيقة</translation>
    </message>
    <message>
        <source>22分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N221.Caption</extracomment>
        <translation>٢٢ دقيقة</translation>
    </message>
    <message>
        <source>23分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N231.Caption</extracomment>
        <translation>٢٣ دقيقة</translation>
    </message>
    <message>
        <source>24分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N241.Caption</extracomment>
        <translation>٢٤ دقيقة</translation>
    </message>
    <message>
        <source>25分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N251.Caption</extracomment>
        <translation>٢٥ دقيقة</translation>
    </message>
    <message>
        <source>26分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N261.Caption</extracomment>
        <translation>٢٦ دقيقة</translation>
    </message>
    <message>
        <source>27分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N27271.Caption</extracomment>
        <translation>٢٧ دقيقة</translation>
    </message>
    <message>
        <source>28分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N28s1.Caption</extracomment>
        <translation>٢٨ دقيقة</translation>
    </message>
    <message>
        <source>29分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N29t1.Caption</extracomment>
        <translation>٢٩ دقيقة</translation>
    </message>
    <message>
        <source>30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N30u1.Caption</extracomment>
        <translation>٣٠ دقيقة</translation>
    </message>
    <message>
        <source>タイマー一時停止</source>
        <extracomment>Form3.PopupMenu1.N2.Caption</extracomment>
        <translation>إيقاف المؤقت مؤقتًا</translation>
    </message>
    <message>
        <source>タイマーリセット</source>
        <extracomment>Form3.PopupMenu1.N3.Caption</extracomment>
        <translation>إعادة ضبط المؤقت</translation>
    </message>
    <message>
        <source>タイマー終了</source>
        <extracomment>Form3.PopupMenu1.Close1.Caption</extracomment>
        <translation>إنهاء المؤقت</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Caption</comment>
        <extracomment>Form3.Caption</extracomment>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Label2.Caption</comment>
        <extracomment>Form3.Label2.Caption</extracomment>
        <translation>المؤقت</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Form4</source>
        <extracomment>Form4.Caption</extracomment>
        <translation>ساعة الإيقاف</translation>
    </message>
    <message>
        <source>ストップウォッチ</source>
        <extracomment>Form4.AccessibleName</extracomment>
        <translation>ساعة الإيقاف</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <extracomment>Form4.Label2.Caption</extracomment>
        <translation>ساعة الإيقاف</translation>
    </message>
    <message>
        <source>スタート</source>
        <extracomment>Form4.PopupMenu1.N1.Caption</extracomment>
        <translation>بدء</translation>
    </message>
    <message>
        <source>一時停止</source>
        <extracomment>Form4.PopupMenu1.N2.Caption</extracomment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>Form4.PopupMenu1.N3.Caption</extracomment>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form4.PopupMenu1.Exit1.Caption</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Form5</source>
        <extracomment>Form5.Caption</extracomment>
        <translation>عن Velmora</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form5.AccessibleName</extracomment>
        <translation>عن Velmora</translation>
    </message>
    <message>
        <source>please double-click!! 作者ホームページ：他にもソフトがあります</source>
        <extracomment>Form5.Label2.Hint</extracomment>
        <translation>انقر نقرًا مزدوجًا!! صفحة المؤلف: فيها برامج أخرى أيضًا</translation>
    </message>
    <message>
        <source>&#x3000;
 時計･タイマー･ストップウォッチ･カレンダーのすべ
てを利用できるソフトです。
&#x3000;基本的には、すべて右クリックで操作ができます。
それぞれを終了させるには、ダブルクリックをすると
終了させることができます。基本的には、最前面に
フォームを表示させていますが、時々背後に隠れ
てしますことがあります。皆様の豊かなパソコンライ
フにすこしでもお役に立てれば幸いです。
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;2006.11.8&#x3000;by&#x3000;K.Ostra</source>
        <extracomment>Form5.Memo1.Lines.Strings</extracomment>
        <translation>
 برنامج يجمع الساعة والمؤقت وساعة الإيقاف والتقويم.
 يجري كل شيء بالنقر بالزر الأيمن، والنقر المزدوج يغلق كل نافذة. تبقى النوافذ في المقدمة، لكنها قد تختفي أحيانًا خلف غيرها. أرجو أن يكون عونًا لك في عملك على الحاسوب.
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;2006.11.8&#x3000;by&#x3000;K.Ostra</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form5.Button1.Caption</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left: Qt lays out the windows so.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Today </source>
        <extracomment>Strings.TodayPrefix</extracomment>
        <translation>اليوم </translation>
    </message>
    <message>
        <source>(日)
(月)
(火)
(水)
(木)
(金)
(土)</source>
        <extracomment>Strings.WeekdaySuffixes</extracomment>
        <translation> (الأحد)
 (الاثنين)
 (الثلاثاء)
 (الأربعاء)
 (الخميس)
 (الجمعة)
 (السبت)</translation>
    </message>
    <message>
        <source>時間です!!</source>
        <extracomment>Strings.TimesUp</extracomment>
        <translation>انتهى الوقت!!</translation>
    </message>
    <message>
        <source>StopWatch</source>
        <extracomment>Strings.StopwatchReset</extracomment>
        <translation>ساعة الإيقاف</translation>
    </message>
    <message>
        <source>Usage: velmora [--help | --version]

A clock strip that floats on top near the top-right corner of the screen,
on every workspace. Its right-click menu, also opened with the Menu key or
Shift+F10, brings up a month calendar, a countdown timer, a stopwatch and
the version.

Options:
  -h, --help     print this help and exit
  -v, --version  print the name and version and exit</source>
        <extracomment>Strings.Usage</extracomment>
        <translation>الاستخدام: velmora [--help | --version]

شريط ساعة يطفو فوق النوافذ قرب الزاوية العليا اليمنى من الشاشة، في كل
مساحات العمل. تفتح قائمته (بالنقر بالزر الأيمن أو بمفتاح القائمة أو
Shift+F10) تقويمًا شهريًا ومؤقتًا للعد التنازلي وساعة إيقاف ورقم الإصدار.

الخيارات:
  -h, --help     اطبع هذه المساعدة واخرج
  -v, --version  اطبع الاسم والإصدار واخرج</translation>
    </message>
</context>
</TS>
