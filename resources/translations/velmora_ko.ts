<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>AppStream</name>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>summary</extracomment>
        <translation>달력, 카운트다운 타이머, 스톱워치가 있는 시계 막대</translation>
    </message>
    <message>
        <source>Velmora is a small desktop gadget: a borderless clock strip that floats above other windows near the top right corner of the screen and shows the time of day, with the date and weekday in its tooltip.</source>
        <extracomment>p</extracomment>
        <translation>Velmora는 작은 데스크톱 도구입니다. 화면 오른쪽 위 모서리 근처에서 다른 창 위에 떠 있는 테두리 없는 시계 막대로, 현재 시각을 보여 주고 도구 설명에 날짜와 요일을 표시합니다.</translation>
    </message>
    <message>
        <source>Its right-click menu brings up, just below the clock:</source>
        <extracomment>p</extracomment>
        <translation>오른쪽 클릭 메뉴로 시계 바로 아래에 다음을 엽니다.</translation>
    </message>
    <message>
        <source>a month calendar on today&apos;s date;</source>
        <extracomment>li</extracomment>
        <translation>오늘 날짜의 월 달력</translation>
    </message>
    <message>
        <source>a countdown timer of 1 to 30 minutes;</source>
        <extracomment>li</extracomment>
        <translation>1분에서 30분까지의 카운트다운 타이머</translation>
    </message>
    <message>
        <source>a stopwatch;</source>
        <extracomment>li</extracomment>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>an about window with the version and a short usage text.</source>
        <extracomment>li</extracomment>
        <translation>버전과 짧은 사용법을 보여 주는 정보 창</translation>
    </message>
    <message>
        <source>Every window is moved by dragging it with the left mouse button and closed by double-clicking it.</source>
        <extracomment>p</extracomment>
        <translation>모든 창은 왼쪽 마우스 단추로 끌어서 옮기고 더블 클릭하면 닫힙니다.</translation>
    </message>
    <message>
        <source>It speaks Japanese, English, German, French, Spanish, Brazilian Portuguese, Simplified and Traditional Chinese, Korean and Arabic.</source>
        <extracomment>p</extracomment>
        <translation>일본어, 영어, 독일어, 프랑스어, 스페인어, 브라질 포르투갈어, 중국어 간체와 번체, 한국어, 아랍어를 지원합니다.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>The program&apos;s name, what is wrong with its command line, and the program&apos;s name again.</extracomment>
        <translation>%1: %2; &apos;%1 --help&apos;를 참고하십시오</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes its value as the next argument: &apos;%1 %2&apos;</source>
        <extracomment>An option of Qt&apos;s given as --display=:1, and how Qt reads it: --display :1.</extracomment>
        <translation>옵션 &apos;%1&apos;의 값은 다음 인자로 주어야 합니다: &apos;%1 %2&apos;</translation>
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
        <translation>데스크톱 시계</translation>
    </message>
    <message>
        <source>Clock strip with a calendar, a countdown timer and a stopwatch</source>
        <extracomment>Comment</extracomment>
        <translation>달력, 카운트다운 타이머, 스톱워치가 있는 시계 막대</translation>
    </message>
    <message>
        <source>clock;time;date;calendar;timer;countdown;stopwatch;</source>
        <extracomment>Keywords</extracomment>
        <translation>시계;시간;날짜;달력;타이머;카운트다운;스톱워치;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>カレンダー表示</source>
        <extracomment>Form1.PopupMenu1.N1.Caption</extracomment>
        <translation>달력 보기</translation>
    </message>
    <message>
        <source>タイマー表示</source>
        <extracomment>Form1.PopupMenu1.N2.Caption</extracomment>
        <translation>타이머 보기</translation>
    </message>
    <message>
        <source>ストップウォッチ表示</source>
        <extracomment>Form1.PopupMenu1.N5.Caption</extracomment>
        <translation>스톱워치 보기</translation>
    </message>
    <message>
        <source>全て表示</source>
        <extracomment>Form1.PopupMenu1.N6.Caption</extracomment>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>透明化</source>
        <extracomment>Form1.PopupMenu1.N3.Caption</extracomment>
        <translation>반투명</translation>
    </message>
    <message>
        <source>フォーム同時移動</source>
        <extracomment>Form1.PopupMenu1.N7.Caption</extracomment>
        <translation>창 함께 이동</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form1.PopupMenu1.N4.Caption</extracomment>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form1.PopupMenu1.Exit1.Caption</extracomment>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Calender</source>
        <extracomment>Form2.Caption</extracomment>
        <translation>달력</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <extracomment>Form2.AccessibleName</extracomment>
        <translation>달력</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form2.PopupMenu1.Close1.Caption</extracomment>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>タイマー</source>
        <extracomment>Form3.AccessibleName</extracomment>
        <translation>타이머</translation>
    </message>
    <message>
        <source>タイマースタート</source>
        <extracomment>Form3.PopupMenu1.N1.Caption</extracomment>
        <translation>타이머 시작</translation>
    </message>
    <message>
        <source> 1～10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.Caption</extracomment>
        <translation> 1~10분</translation>
    </message>
    <message>
        <source>1分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N11.Caption</extracomment>
        <translation>1분</translation>
    </message>
    <message>
        <source>2分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N21.Caption</extracomment>
        <translation>2분</translation>
    </message>
    <message>
        <source>3分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N31.Caption</extracomment>
        <translation>3분</translation>
    </message>
    <message>
        <source>4分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N41.Caption</extracomment>
        <translation>4분</translation>
    </message>
    <message>
        <source>5分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N51.Caption</extracomment>
        <translation>5분</translation>
    </message>
    <message>
        <source>6分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N61.Caption</extracomment>
        <translation>6분</translation>
    </message>
    <message>
        <source>7分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N71.Caption</extracomment>
        <translation>7분</translation>
    </message>
    <message>
        <source>8分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N81.Caption</extracomment>
        <translation>8분</translation>
    </message>
    <message>
        <source>9分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N91.Caption</extracomment>
        <translation>9분</translation>
    </message>
    <message>
        <source>10分</source>
        <extracomment>Form3.PopupMenu1.N1.N1101.N101.Caption</extracomment>
        <translation>10분</translation>
    </message>
    <message>
        <source>11～20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.Caption</extracomment>
        <translation>11~20분</translation>
    </message>
    <message>
        <source>11分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N111.Caption</extracomment>
        <translation>11분</translation>
    </message>
    <message>
        <source>12分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N121.Caption</extracomment>
        <translation>12분</translation>
    </message>
    <message>
        <source>13分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N131.Caption</extracomment>
        <translation>13분</translation>
    </message>
    <message>
        <source>14分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N141.Caption</extracomment>
        <translation>14분</translation>
    </message>
    <message>
        <source>15分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N151.Caption</extracomment>
        <translation>15분</translation>
    </message>
    <message>
        <source>16分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N161.Caption</extracomment>
        <translation>16분</translation>
    </message>
    <message>
        <source>17分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N171.Caption</extracomment>
        <translation>17분</translation>
    </message>
    <message>
        <source>18分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N181.Caption</extracomment>
        <translation>18분</translation>
    </message>
    <message>
        <source>19分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N191.Caption</extracomment>
        <translation>19분</translation>
    </message>
    <message>
        <source>20分</source>
        <extracomment>Form3.PopupMenu1.N1.N11201.N201.Caption</extracomment>
        <translation>20분</translation>
    </message>
    <message>
        <source>21～30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.Caption</extracomment>
        <translation>21~30분</translation>
    </message>
    <message>
        <source>21分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N211.Caption</extracomment>
        <translation>21분</translation>
    </message>
    <message>
        <source>22分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N221.Caption</extracomment>
        <translation>22분</translation>
    </message>
    <message>
        <source>23分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N231.Caption</extracomment>
        <translation>23분</translation>
    </message>
    <message>
        <source>24分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N241.Caption</extracomment>
        <translation>24분</translation>
    </message>
    <message>
        <source>25分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N251.Caption</extracomment>
        <translation>25분</translation>
    </message>
    <message>
        <source>26分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N261.Caption</extracomment>
        <translation>26분</translation>
    </message>
    <message>
        <source>27分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N27271.Caption</extracomment>
        <translation>27분</translation>
    </message>
    <message>
        <source>28分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N28s1.Caption</extracomment>
        <translation>28분</translation>
    </message>
    <message>
        <source>29分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N29t1.Caption</extracomment>
        <translation>29분</translation>
    </message>
    <message>
        <source>30分</source>
        <extracomment>Form3.PopupMenu1.N1.N21301.N30u1.Caption</extracomment>
        <translation>30분</translation>
    </message>
    <message>
        <source>タイマー一時停止</source>
        <extracomment>Form3.PopupMenu1.N2.Caption</extracomment>
        <translation>타이머 일시 정지</translation>
    </message>
    <message>
        <source>タイマーリセット</source>
        <extracomment>Form3.PopupMenu1.N3.Caption</extracomment>
        <translation>타이머 초기화</translation>
    </message>
    <message>
        <source>タイマー終了</source>
        <extracomment>Form3.PopupMenu1.Close1.Caption</extracomment>
        <translation>타이머 끝내기</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Caption</comment>
        <extracomment>Form3.Caption</extracomment>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>Form3.Label2.Caption</comment>
        <extracomment>Form3.Label2.Caption</extracomment>
        <translation>타이머</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Form4</source>
        <extracomment>Form4.Caption</extracomment>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>ストップウォッチ</source>
        <extracomment>Form4.AccessibleName</extracomment>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <extracomment>Form4.Label2.Caption</extracomment>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>スタート</source>
        <extracomment>Form4.PopupMenu1.N1.Caption</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>一時停止</source>
        <extracomment>Form4.PopupMenu1.N2.Caption</extracomment>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>Form4.PopupMenu1.N3.Caption</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Form4.PopupMenu1.Exit1.Caption</extracomment>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Form5</source>
        <extracomment>Form5.Caption</extracomment>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>バージョン</source>
        <extracomment>Form5.AccessibleName</extracomment>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>please double-click!! 作者ホームページ：他にもソフトがあります</source>
        <extracomment>Form5.Label2.Hint</extracomment>
        <translation>더블 클릭하세요!! 작성자 홈페이지: 다른 프로그램도 있습니다</translation>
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
 시계, 타이머, 스톱워치, 달력을 모두 쓸 수 있는 프로그램입니다.
 모든 조작은 오른쪽 클릭으로 합니다. 각 창은 더블 클릭하면 닫힙니다. 창은 늘 맨 앞에 표시되지만 가끔 뒤로 숨을 때가 있습니다. 여러분의 컴퓨터 생활에 조금이나마 도움이 되면 좋겠습니다.
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;2006.11.8&#x3000;by&#x3000;K.Ostra</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>Form5.Button1.Caption</extracomment>
        <translation>닫기</translation>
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
        <translation>오늘 </translation>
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
        <translation> (일)
 (월)
 (화)
 (수)
 (목)
 (금)
 (토)</translation>
    </message>
    <message>
        <source>時間です!!</source>
        <extracomment>Strings.TimesUp</extracomment>
        <translation>시간입니다!!</translation>
    </message>
    <message>
        <source>StopWatch</source>
        <extracomment>Strings.StopwatchReset</extracomment>
        <translation>스톱워치</translation>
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
        <translation>사용법: velmora [--help | --version]

화면 오른쪽 위 모서리 근처에서 모든 창 위에 떠 있는 시계 막대로, 모든
작업 공간에 나타납니다. 오른쪽 클릭 메뉴(메뉴 키나 Shift+F10으로도 열림)에서
달력, 카운트다운 타이머, 스톱워치와 버전 정보를 엽니다.

옵션:
  -h, --help     이 도움말을 출력하고 끝냄
  -v, --version  이름과 버전을 출력하고 끝냄</translation>
    </message>
</context>
</TS>
