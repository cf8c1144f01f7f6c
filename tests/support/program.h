#pragma once

#include "app/windowset.h"
#include "platform/endrequests.h"
#include "platform/instance.h"
#include "support/fakeservices.h"

#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>

#include <optional>

namespace ui {
class TForm;
}

// The running clock's answer, as the test gives it.
class FakeInstance final : public platform::Instance
{
public:
    Role role(std::chrono::milliseconds) override { return answer; }
    Role answer = Role::Alone;
};

// The program put together and wired as at start-up, on fake services: the
// layouts' fonts substituted, the five windows made in order and reachable
// as Form1 ... Form5 while it lives.
struct Program {
    struct Options {
        // The desktop's monitors, the primary first.
        QList<QRect> screens{QRect(0, 0, 1024, 768)};
        // Start-up shows the clock; a test of another window may want it
        // hidden again.
        bool clockShown = true;
        // A start that finds the clock already running gives way once its
        // own clock exists.
        bool handsOver = false;
        // The language the texts are written in: its script's fonts stand in
        // for the layouts' as at start-up.
        QLocale written = QLocale(QLocale::Japanese);
    };

    Program() : Program(Options{}) {}
    explicit Program(const Options& options);

    // Runs one of the clock's menu commands, named as its item is ("N2", "Exit1").
    void run(const QString& command) const;

    FakeServices fake;
    // What reaches the program from outside, fired by the test.
    FakeInstance instance;
    platform::EndRequests endRequests;
    // Whether the clock stood alone, the others not yet made, when start-up
    // showed it.
    bool clockMadeAlone = false;
    // Reset to end the program as its last moment does.
    std::optional<app::WindowSet> windows;
};

// The program's windows in the order they are made: clock, calendar, timer,
// stopwatch, about.
QList<ui::TForm*> programForms();
