object Strings: TStringTable
  ApplicationTitle = 'Velmora'
  TodayPrefix = 'Today '
  WeekdaySuffixes = (
    '(日)'
    '(月)'
    '(火)'
    '(水)'
    '(木)'
    '(金)'
    '(土)')
  Farewell = 'Bye!Bye!'
  TimesUp = '時間です!!'
  TimesUpSound = 'alarm-clock-elapsed'
  StopwatchReset = 'StopWatch'
  Usage = (
    'Usage: velmora [--help | --version]'
    ''
    'A clock strip that floats on top near the top-right corner of the screen,'
    'on every workspace. Its right-click menu, also opened with the Menu key or'
    'Shift+F10, brings up a month calendar, a countdown timer, a stopwatch and'
    'the version.'
    ''
    'Options:'
    '  -h, --help     print this help and exit'
    '  -v, --version  print the name and version and exit')
end
