/*
 * Checks that an exception escaping a timer handler is shown in a message box and that the timer
 * keeps ticking afterwards. A fake clock drives a form, loaded from text, whose timer handler
 * throws on its first tick only.
 */
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/timer.h"

#include <QMessageBox>
#include <QTest>

#include <stdexcept>

using namespace ui;
using std::chrono::milliseconds;

namespace {

// A form whose timer handler fails on its first tick only.
class FailingForm final : public TForm
{
    Q_OBJECT
public:
    explicit FailingForm(const Services& services) : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9"))
    {
        loadFromText(QStringLiteral("failing.dfm"),
                     "object Form9: TForm9\n  ClientWidth = 10\n  ClientHeight = 10\n"
                     "  object Timer1: TTimer\n    OnTimer = Timer1Timer\n  end\nend\n");
    }

    int ticks = 0;

public slots:
    void Timer1Timer(ui::TObject*)
    {
        // Counts every tick, the failing one too, so a count of three means the timer went on
        // after the throw.
        if (++ticks == 1)
            throw std::runtime_error("the handler failed");
    }
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void showsAnEscapingErrorAndGoesOn();
};

void ApplicationTest::showsAnEscapingErrorAndGoesOn()
{
    FakeServices fake;
    FailingForm form(fake.services);
    fake.time.advance(milliseconds(1000));
    QMessageBox* box = shownMessageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(box->text(), QStringLiteral("the handler failed"));
    fake.time.advance(milliseconds(2000));
    // The test expects one tick per 1000 ms: one by 1000, two more by 3000.
    QCOMPARE(form.ticks, 3);
    box->close();
}

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
