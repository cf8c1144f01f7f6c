<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>AppStream</name>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>summary</extracomment>
        <translation>Franja de reloj con calendario, temporizador y cronómetro</translation>
    </message>
    <message>
        <source>Velmora is a small desktop gadget: a borderless clock strip that floats above other windows near the top right corner of the screen and shows the time of day, with the date and weekday in its tooltip.</source>
        <extracomment>p</extracomment>
        <translation>Velmora es un pequeño accesorio de escritorio: una franja de reloj sin bordes que flota sobre las demás ventanas cerca de la esquina superior derecha de la pantalla y muestra la hora, con la fecha y el día de la semana en su descripción emergente.</translation>
    </message>
    <message>
        <source>Its right-click menu brings up, just below the clock:</source>
        <extracomment>p</extracomment>
        <translation>Su menú contextual muestra, justo debajo del reloj:</translation>
    </message>
    <message>
        <source>a month calendar on today&apos;s date;</source>
        <extracomment>li</extracomment>
        <translation>un calendario mensual en la fecha de hoy;</translation>
    </message>
    <message>
        <source>a countdown timer of 1 to 30 minutes;</source>
        <extracomment>li</extracomment>
        <translation>un temporizador de 1 a 30 minutos;</translation>
    </message>
    <message>
        <source>a stopwatch;</source>
        <extracomment>li</extracomment>
        <translation>un cronómetro;</translation>
    </message>
    <message>
        <source>an about window with the version and a short usage text.</source>
        <extracomment>li</extracomment>
        <translation>una ventana «Acerca de» con la versión y unas breves instrucciones.</translation>
    </message>
    <message>
        <source>Every window is moved by dragging it with the left mouse button and closed by double-clicking it.</source>
        <extracomment>p</extracomment>
        <translation>Cada ventana se mueve arrastrándola con el botón izquierdo del ratón y se cierra con un doble clic.</translation>
    </message>
    <message>
        <source>It speaks Japanese, English, German, French, Spanish, Brazilian Portuguese, Simplified and Traditional Chinese, Korean and Arabic.</source>
        <extracomment>p</extracomment>
        <translation>Habla japonés, inglés, alemán, francés, español, portugués de Brasil, chino simplificado y tradicional, coreano y árabe.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>The program&apos;s name, what is wrong with its command line, and the program&apos;s name again.</extracomment>
        <translation>%1: %2; consulte «%1 --help»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes its value as the next argument: &apos;%1 %2&apos;</source>
        <extracomment>An option of Qt&apos;s given as --display=:1, and how Qt reads it: --display :1.</extracomment>
        <translation>la opción «%1» toma su valor del argumento siguiente: «%1 %2»</translation>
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
        <translation>Reloj de escritorio</translation>
    </message>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>Comment</extracomment>
        <translation>Franja de reloj con calendario, temporizador y cronómetro</translation>
    </message>
    <message>
        <source>clock;time;date;calendar;timer;countdown;stopwatch;</source>
        <extracomment>Keywords</extracomment>
        <translation>reloj;hora;fecha;calendario;temporizador;cuenta atrás;cronómetro;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>カレンダー表示</source>
        <extracomment>Form1.PopupMenu1.N1.Caption</extracomment>
        <translation>Mostrar calendario</translation>
    </message>
    <message>
        <source>タイマー表示</source>
        <extracomment>Form1.PopupMenu1.N2.Caption</extracomment>
        <translation>Mostrar temporizador</translation>
    </message>
    <message>
        <source>ストップウォッチ表示</source>
        <extracomment>Form1.PopupMenu1.N5.Caption</extracomment>
        <translation>Mostrar cronómetro</translation>
    </message>
    <message>
        <source>全て表示</source>
        <extracomment>Form1.PopupMenu1.N6.Caption</extracomment>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>透明化</source>
        <extracomment>Form1.PopupMenu1.N3.Caption</extracomment>
        <translation>Translúcido</translation>
    </message>
    <message>
        <source>フォーム同時移動</source>
        <extracomment>Form1.PopupMenu1.N7.Caption</extracomment>
        <translation>Mover las ventanas juntas</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form1.PopupMenu1.N4.Caption</extracomment>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form1.PopupMenu1.Exit1.Caption</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Calender</source>
        <extracomment>Form2.Caption</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <extracomment>Form2.AccessibleName</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form2.PopupMenu1.Close1.Caption</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>タイマー</source>
        <extracomment>Form3.AccessibleName</extracomment>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>タイマースタート</source>
        <extracomment>Form3.PopupMenu1.N1.Caption</extracomment>
        <translation>Iniciar temporizador</translation>
    </message>
    <message>
        <source> 1～10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.Caption</extracomment>
        <translation> 1–10 min</translation>
    </message>
    <message>
        <source>1分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N11.Caption</extracomment>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N21.Caption</extracomment>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N31.Caption</extracomment>
        <translation>3 min</translation>
    </message>
    <message>
        <source>4分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N41.Caption</extracomment>
        <translation>4 min</translation>
    </message>
    <message>
        <source>5分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N51.Caption</extracomment>
        <translation>5 min</translation>
    </message>
    <message>
        <source>6分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N61.Caption</extracomment>
        <translation>6 min</translation>
    </message>
    <message>
        <source>7分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N71.Caption</extracomment>
        <translation>7 min</translation>
    </message>
    <message>
        <source>8分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N81.Caption</extracomment>
        <translation>8 min</translation>
    </message>
    <message>
        <source>9分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N91.Caption</extracomment>
        <translation>9 min</translation>
    </message>
    <message>
        <source>10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N101.Caption</extracomment>
        <translation>10 min</translation>
    </message>
    <message>
        <source>11～20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.Caption</extracomment>
        <translation>11–20 min</translation>
    </message>
    <message>
        <source>11分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N111.Caption</extracomment>
        <translation>11 min</translation>
    </message>
    <message>
        <source>12分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N121.Caption</extracomment>
        <translation>12 min</translation>
    </message>
    <message>
        <source>13分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N131.Caption</extracomment>
        <translation>13 min</translation>
    </message>
    <message>
        <source>14分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N141.Caption</extracomment>
        <translation>14 min</translation>
    </message>
    <message>
        <source>15分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N151.Caption</extracomment>
        <translation>15 min</translation>
    </message>
    <message>
        <source>16分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N161.Caption</extracomment>
        <translation>16 min</translation>
    </message>
    <message>
        <source>17分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N171.Caption</extracomment>
        <translation>17 min</translation>
    </message>
    <message>
        <source>18分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N181.Caption</extracomment>
        <translation>18 min</translation>
    </message>
    <message>
        <source>19分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N191.Caption</extracomment>
        <translation>19 min</translation>
    </message>
    <message>
        <source>20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N201.Caption</extracomment>
        <translation>20 min</translation>
    </message>
    <message>
        <source>21～30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.Caption</extracomment>
        <translation>21–30 min</translation>
    </message>
    <message>
        <source>21分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N211.Caption</extracomment>
        <translation>21 min</translation>
    </message>
    <message>
        <source>22分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N221.Caption</extracomment>
        <translation>22 min</translation>
    </message>
    <message>
        <source>23分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N231.Caption</extracomment>
        <translation>23 min</translation>
    </message>
    <message>
        <source>24分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N241.Caption</extracomment>
        <translation>24 min</translation>
    </message>
    <message>
        <source>25分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N251.Caption</extracomment>
        <translation>25 min</translation>
    </message>
    <message>
        <source>26分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N261.Caption</extracomment>
        <translation>26 min</translation>
    </message>
    <message>
        <source>27分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N27271.Caption</extracomment>
        <translation>27 min</translation>
    </message>
    <message>
        <source>28分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N28s1.Caption</extracomment>
        <translation>28 min</translation>
    </message>
    <message>
        <source>29分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N29t1.Caption</extracomment>
        <translation>29 min</translation>
    </message>
    <message>
        <source>30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N30u1.Caption</extracomment>
        <translation>30 min</translation>
    </message>
    <message>
        <source>タイマー一時停止</source>
        <extracomment>Form3.PopupMenu1.N2.Caption</extracomment>
        <translation>Pausar temporizador</translation>
    </message>
    <message>
        <source>タイマーリセット</source>
        <extracomment>Form3.PopupMenu1.N3.Caption</extracomment>
        <translation>Restablecer temporizador</translation>
    </message>
    <message>
        <source>タイマー終了</source>
        <extracomment>Form3.PopupMenu1.Close1.Caption</extracomment>
        <translation>Terminar temporizador</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Caption</comment>
        <extracomment>Form3.Caption</extracomment>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Label2.Caption</comment>
        <extracomment>Form3.Label2.Caption</extracomment>
        <translation>Minutero</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Form4</source>
        <extracomment>Form4.Caption</extracomment>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>ストップウォッチ</source>
        <extracomment>Form4.AccessibleName</extracomment>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <extracomment>Form4.Label2.Caption</extracomment>
        <translation>cronómetro</translation>
    </message>
    <message>
        <source>スタート</source>
        <extracomment>Form4.PopupMenu1.N1.Caption</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>一時停止</source>
        <extracomment>Form4.PopupMenu1.N2.Caption</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>Form4.PopupMenu1.N3.Caption</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form4.PopupMenu1.Exit1.Caption</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Form5</source>
        <extracomment>Form5.Caption</extracomment>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form5.AccessibleName</extracomment>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>please double-click!! 作者ホームページ：他にもソフトがあります</source>
        <extracomment>Form5.Label2.Hint</extracomment>
        <translation>¡¡Haga doble clic!! Página del autor: allí hay más programas</translation>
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
 Reloj, temporizador, cronómetro y calendario en un solo programa.
 Todo se maneja con el botón derecho; un doble clic cierra cada ventana. Las ventanas quedan delante de las demás, aunque a veces pueden quedar detrás. Espero que le sea útil.
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;2006.11.8&#x3000;by&#x3000;K.Ostra</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form5.Button1.Caption</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Hoy </translation>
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
        <translation> (dom)
 (lun)
 (mar)
 (mié)
 (jue)
 (vie)
 (sáb)</translation>
    </message>
    <message>
        <source>時間です!!</source>
        <extracomment>Strings.TimesUp</extracomment>
        <translation>¡Se acabó!</translation>
    </message>
    <message>
        <source>StopWatch</source>
        <extracomment>Strings.StopwatchReset</extracomment>
        <translation>Cronómetro</translation>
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
        <translation>Uso: velmora [--help | --version]

Una franja de reloj que flota en primer plano cerca de la esquina superior
derecha de la pantalla, en todos los espacios de trabajo. Su menú contextual,
que también abren la tecla Menú o Mayús+F10, muestra un calendario mensual,
un temporizador, un cronómetro y la versión.

Opciones:
  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra el nombre y la versión y sale</translation>
    </message>
</context>
</TS>
