// Reference program for bench/bench.py: the least a Qt Widgets clock of
// Velmora's size can be. One borderless, stay-on-top label that shows the
// time, updated by a one-second timer, so its start-up time, wake-ups and
// memory are the floor the real program is compared against.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QLabel label;
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(125, 28);
    const auto showTime = [&label] { label.setText(QTime::currentTime().toString(Qt::TextDate)); };
    showTime();

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, showTime);
    tick.start(1000);
    label.show();

    return app.exec();
}
