/*
 * Checks that a companion form beside a main form can be shown and closed three times running,
 * whichever way it is shown or closed. Each data row pairs a showing step with a closing step,
 * both std::function values, which the test applies in turn to one Companion.
 */
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "ui/application.h"
#include "ui/form.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

using namespace ui;

namespace {

// A companion form next to a main form, as the program has them.
struct Companion {
    FakeServices fake;
    // Declared after fake, so fake.services exists when the forms are built, and the forms are
    // destroyed before it.
    TForm main{fake.services, QStringLiteral("Form0"), QStringLiteral("TForm0")};
    TForm form{fake.services, QStringLiteral("Form2"), QStringLiteral("TForm2")};

    // Shown only while both the form's own flag and its native window say visible.
    bool shown() const { return form.visible() && form.window()->windowHandle()->isVisible(); }
};

using Step = std::function<void(Companion&)>;

} // namespace

// Registers Step so QTest can hold it in a data column.
Q_DECLARE_METATYPE(Step)

class FormShowingTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void aShownCompanionClosesEveryTime_data();
    void aShownCompanionClosesEveryTime();
};

void FormShowingTest::aShownCompanionClosesEveryTime_data()
{
    QTest::addColumn<Step>("showing");
    QTest::addColumn<Step>("closing");

    const Step show = [](Companion& c) { c.form.show(); };
    // Minimising the main form hides the companion; restoring it maps the
    // companion again without the form's own show.
    const Step backWithTheMainForm = [](Companion& c) {
        c.main.show();
        c.form.show();
        c.main.application().noteMinimized(&c.main, true);
        QVERIFY(!c.form.visible());
        c.main.application().noteMinimized(&c.main, false);
    };
    const Step closeCommand = [](Companion& c) { c.form.close(); };
    // Closes the top-level widget itself rather than going through the form's own close.
    const Step windowManagersClose = [](Companion& c) { c.form.window()->close(); };

    QTest::newRow("shown, closed by its command") << show << closeCommand;
    QTest::newRow("shown, closed by the window manager") << show << windowManagersClose;
    QTest::newRow("back with the main form, closed by its command") << backWithTheMainForm << closeCommand;
}

void FormShowingTest::aShownCompanionClosesEveryTime()
{
    QFETCH(Step, showing);
    QFETCH(Step, closing);
    Companion companion;
    // Reusing one Companion means a close that leaves state behind fails on a later round's show
    // or close.
    for (int round = 1; round <= 3; ++round) {
        showing(companion);
        QVERIFY2(companion.shown(), qPrintable(QStringLiteral("showing %1").arg(round)));
        closing(companion);
        QVERIFY2(!companion.shown(), qPrintable(QStringLiteral("closing %1").arg(round)));
    }
}

QTEST_MAIN(FormShowingTest)
#include "tst_formshowing.moc"
