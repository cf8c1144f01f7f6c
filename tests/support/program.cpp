/*
 * Assembles the program on fake services as start-up does: wiring yields the start-up step, the
 * window set makes the windows and runs it, and a test then drives the clock's menu by item name.
 */
#include "support/program.h"

#include "about/Unit5.h"
#include "app/wiring.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "timer/Unit3.h"
#include "ui/qtvalues.h"

#include <QAction>
#include <QTest>
#include <QWidget>

Program::Program(const Options& options)
{
    // The layouts name fonts by the names they were drawn with.
    ui::installFontSubstitutes(options.written);
    fake.desktop.screens = options.screens;
    if (options.handsOver)
        instance.answer = platform::Instance::Role::Second;
    const std::function<bool()> startUp = app::wire(fake.application, instance, endRequests);
    windows.emplace(fake.services, [this, &startUp] {
        // Taken as the window set calls this and before start-up runs, so it records whether only
        // Form1 existed at that moment.
        clockMadeAlone = Form1 && !Form2 && !Form3 && !Form4 && !Form5;
        return startUp();
    });
    if (!options.clockShown && Form1)
        Form1->window()->hide();
}

void Program::run(const QString& command) const
{
    ui::TMenuItem* item = Form1->findChild<ui::TMenuItem*>(command);
    QVERIFY2(item, qPrintable(QStringLiteral("no menu item ") + command + QStringLiteral(" on the clock")));
    item->action()->trigger();
}

QList<ui::TForm*> programForms()
{
    return {Form1, Form2, Form3, Form4, Form5};
}
