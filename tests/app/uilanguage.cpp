// Prints the translation the program picks in the environment it is run in
// ("de", "zh_TW" …; an empty line for the Japanese texts as written). Qt
// reads the locale's variables once a process, so each case runs this anew.
#include "ui/translation.h"

#include <QLocale>

#include <cstdio>

int main()
{
    const QString chosen = ui::translationFor(QLocale::system().uiLanguages());
    std::printf("%s\n", chosen.toUtf8().constData());
    return 0;
}
