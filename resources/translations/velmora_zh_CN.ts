<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>AppStream</name>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>summary</extracomment>
        <translation>带日历、倒计时器和秒表的时钟条</translation>
    </message>
    <message>
        <source>Velmora is a small desktop gadget: a borderless clock strip that floats above other windows near the top right corner of the screen and shows the time of day, with the date and weekday in its tooltip.</source>
        <extracomment>p</extracomment>
        <translation>Velmora 是一个小巧的桌面小工具：一条无边框的时钟条，浮动在屏幕右上角附近、其他窗口之上，显示当前时间，提示中显示日期和星期。</translation>
    </message>
    <message>
        <source>Its right-click menu brings up, just below the clock:</source>
        <extracomment>p</extracomment>
        <translation>右键菜单可在时钟正下方打开：</translation>
    </message>
    <message>
        <source>a month calendar on today&apos;s date;</source>
        <extracomment>li</extracomment>
        <translation>停在今天日期的月历；</translation>
    </message>
    <message>
        <source>a countdown timer of 1 to 30 minutes;</source>
        <extracomment>li</extracomment>
        <translation>1 到 30 分钟的倒计时器；</translation>
    </message>
    <message>
        <source>a stopwatch;</source>
        <extracomment>li</extracomment>
        <translation>秒表；</translation>
    </message>
    <message>
        <source>an about window with the version and a short usage text.</source>
        <extracomment>li</extracomment>
        <translation>显示版本和简短使用说明的“关于”窗口。</translation>
    </message>
    <message>
        <source>Every window is moved by dragging it with the left mouse button and closed by double-clicking it.</source>
        <extracomment>p</extracomment>
        <translation>每个窗口都可以用鼠标左键拖动，双击即可关闭。</translation>
    </message>
    <message>
        <source>It speaks Japanese, English, German, French, Spanish, Brazilian Portuguese, Simplified and Traditional Chinese, Korean and Arabic.</source>
        <extracomment>p</extracomment>
        <translation>它支持日语、英语、德语、法语、西班牙语、巴西葡萄牙语、简体中文、繁体中文、韩语和阿拉伯语。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>The program&apos;s name, what is wrong with its command line, and the program&apos;s name again.</extracomment>
        <translation>%1：%2；请参阅“%1 --help”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes its value as the next argument: &apos;%1 %2&apos;</source>
        <extracomment>An option of Qt&apos;s given as --display=:1, and how Qt reads it: --display :1.</extracomment>
        <translation>选项“%1”的值应作为下一个参数给出：“%1 %2”</translation>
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
        <translation>桌面时钟</translation>
    </message>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>Comment</extracomment>
        <translation>带日历、倒计时器和秒表的时钟条</translation>
    </message>
    <message>
        <source>clock;time;date;calendar;timer;countdown;stopwatch;</source>
        <extracomment>Keywords</extracomment>
        <translation>时钟;时间;日期;日历;计时器;倒计时;秒表;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>カレンダー表示</source>
        <extracomment>Form1.PopupMenu1.N1.Caption</extracomment>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>タイマー表示</source>
        <extracomment>Form1.PopupMenu1.N2.Caption</extracomment>
        <translation>显示计时器</translation>
    </message>
    <message>
        <source>ストップウォッチ表示</source>
        <extracomment>Form1.PopupMenu1.N5.Caption</extracomment>
        <translation>显示秒表</translation>
    </message>
    <message>
        <source>全て表示</source>
        <extracomment>Form1.PopupMenu1.N6.Caption</extracomment>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>透明化</source>
        <extracomment>Form1.PopupMenu1.N3.Caption</extracomment>
        <translation>半透明</translation>
    </message>
    <message>
        <source>フォーム同時移動</source>
        <extracomment>Form1.PopupMenu1.N7.Caption</extracomment>
        <translation>窗口一起移动</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form1.PopupMenu1.N4.Caption</extracomment>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form1.PopupMenu1.Exit1.Caption</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Calender</source>
        <extracomment>Form2.Caption</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <extracomment>Form2.AccessibleName</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form2.PopupMenu1.Close1.Caption</extracomment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>タイマー</source>
        <extracomment>Form3.AccessibleName</extracomment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>タイマースタート</source>
        <extracomment>Form3.PopupMenu1.N1.Caption</extracomment>
        <translation>开始计时</translation>
    </message>
    <message>
        <source> 1～10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.Caption</extracomment>
        <translation> 1–10 分钟</translation>
    </message>
    <message>
        <source>1分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N11.Caption</extracomment>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N21.Caption</extracomment>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>3分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N31.Caption</extracomment>
        <translation>3 分钟</translation>
    </message>
    <message>
        <source>4分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N41.Caption</extracomment>
        <translation>4 分钟</translation>
    </message>
    <message>
        <source>5分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N51.Caption</extracomment>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>6分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N61.Caption</extracomment>
        <translation>6 分钟</translation>
    </message>
    <message>
        <source>7分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N71.Caption</extracomment>
        <translation>7 分钟</translation>
    </message>
    <message>
        <source>8分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N81.Caption</extracomment>
        <translation>8 分钟</translation>
    </message>
    <message>
        <source>9分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N91.Caption</extracomment>
        <translation>9 分钟</translation>
    </message>
    <message>
        <source>10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N101.Caption</extracomment>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>11～20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.Caption</extracomment>
        <translation>11–20 分钟</translation>
    </message>
    <message>
        <source>11分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N111.Caption</extracomment>
        <translation>11 分钟</translation>
    </message>
    <message>
        <source>12分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N121.Caption</extracomment>
        <translation>12 分钟</translation>
    </message>
    <message>
        <source>13分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N131.Caption</extracomment>
        <translation>13 分钟</translation>
    </message>
    <message>
        <source>14分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N141.Caption</extracomment>
        <translation>14 分钟</translation>
    </message>
    <message>
        <source>15分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N151.Caption</extracomment>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>16分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N161.Caption</extracomment>
        <translation>16 分钟</translation>
    </message>
    <message>
        <source>17分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N171.Caption</extracomment>
        <translation>17 分钟</translation>
    </message>
    <message>
        <source>18分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N181.Caption</extracomment>
        <translation>18 分钟</translation>
    </message>
    <message>
        <source>19分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N191.Caption</extracomment>
        <translation>19 分钟</translation>
    </message>
    <message>
        <source>20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N201.Caption</extracomment>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>21～30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.Caption</extracomment>
        <translation>21–30 分钟</translation>
    </message>
    <message>
        <source>21分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N211.Caption</extracomment>
        <translation>21 分钟</translation>
    </message>
    <message>
        <source>22分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N221.Caption</extracomment>
        <translation>22 分钟</translation>
    </message>
    <message>
        <source>23分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N231.Caption</extracomment>
        <translation>23 分钟</translation>
    </message>
    <message>
        <source>24分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N241.Caption</extracomment>
        <translation>24 分钟</translation>
    </message>
    <message>
        <source>25分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N251.Caption</extracomment>
        <translation>25 分钟</translation>
    </message>
    <message>
        <source>26分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N261.Caption</extracomment>
        <translation>26 分钟</translation>
    </message>
    <message>
        <source>27分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N27271.Caption</extracomment>
        <translation>27 分钟</translation>
    </message>
    <message>
        <source>28分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N28s1.Caption</extracomment>
        <translation>28 分钟</translation>
    </message>
    <message>
        <source>29分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N29t1.Caption</extracomment>
        <translation>29 分钟</translation>
    </message>
    <message>
        <source>30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N30u1.Caption</extracomment>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>タイマー一時停止</source>
        <extracomment>Form3.PopupMenu1.N2.Caption</extracomment>
        <translation>暂停计时</translation>
    </message>
    <message>
        <source>タイマーリセット</source>
        <extracomment>Form3.PopupMenu1.N3.Caption</extracomment>
        <translation>重置计时器</translation>
    </message>
    <message>
        <source>タイマー終了</source>
        <extracomment>Form3.PopupMenu1.Close1.Caption</extracomment>
        <translation>结束计时</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Caption</comment>
        <extracomment>Form3.Caption</extracomment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Label2.Caption</comment>
        <extracomment>Form3.Label2.Caption</extracomment>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Form4</source>
        <extracomment>Form4.Caption</extracomment>
        <translation>秒表</translation>
    </message>
    <message>
        <source>ストップウォッチ</source>
        <extracomment>Form4.AccessibleName</extracomment>
        <translation>秒表</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <extracomment>Form4.Label2.Caption</extracomment>
        <translation>秒表</translation>
    </message>
    <message>
        <source>スタート</source>
        <extracomment>Form4.PopupMenu1.N1.Caption</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>一時停止</source>
        <extracomment>Form4.PopupMenu1.N2.Caption</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>Form4.PopupMenu1.N3.Caption</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form4.PopupMenu1.Exit1.Caption</extracomment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Form5</source>
        <extracomment>Form5.Caption</extracomment>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form5.AccessibleName</extracomment>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>please double-click!! 作者ホームページ：他にもソフトがあります</source>
        <extracomment>Form5.Label2.Hint</extracomment>
        <translation>请双击!! 作者主页：还有其他软件</translation>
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
        <translation>&#x3000;
 集时钟、计时器、秒表和日历于一身的小软件。
&#x3000;所有操作都通过右键完成；双击即可关闭各个窗口。窗口通常显示在最前面，但有时也会被挡到后面。希望它能为您的电脑生活带来一点帮助。
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;2006.11.8&#x3000;by&#x3000;K.Ostra</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form5.Button1.Caption</extracomment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left: Qt lays out the windows so.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Today </source>
        <extracomment>Strings.TodayPrefix</extracomment>
        <translation>今天 </translation>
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
        <translation>（周日）
（周一）
（周二）
（周三）
（周四）
（周五）
（周六）</translation>
    </message>
    <message>
        <source>時間です!!</source>
        <extracomment>Strings.TimesUp</extracomment>
        <translation>时间到了!!</translation>
    </message>
    <message>
        <source>StopWatch</source>
        <extracomment>Strings.StopwatchReset</extracomment>
        <translation>秒表</translation>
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
        <translation>用法：velmora [--help | --version]

一个浮动在屏幕右上角、位于所有窗口之上的时钟条，在每个工作区都可见。
它的右键菜单（也可用菜单键或 Shift+F10 打开）可以打开月历、倒计时器、
秒表和版本信息。

选项：
  -h, --help     显示此帮助并退出
  -v, --version  显示名称和版本并退出</translation>
    </message>
</context>
</TS>
