#include "app/velmora.h"
#include "ui/platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!ui::preparePlatform())
        return 1;
    QApplication qt(argc, argv);
    return app::run();
}
