#include "app/velmora.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!platform::preparePlatform())
        return 1;
    QApplication qt(argc, argv);
    return app::run();
}
