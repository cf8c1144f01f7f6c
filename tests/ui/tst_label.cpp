#include "support/fakeservices.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace ui;

namespace {

// A window with one label, Label1, 60 px wide unless it sizes itself to its text.
class LabelForm final : public TForm
{
public:
    LabelForm(const Services& services, bool autoSize)
        : TForm(services, QStringLiteral("Form8"), QStringLiteral("TForm8"))
    {
        loadFromText(QStringLiteral("Form8.dfm"),
                     QStringLiteral("object Form8: TForm8\n  ClientWidth = 300\n  ClientHeight = 40\n"
                                    "  BorderStyle = bsNone\n  object Label1: TLabel\n    Left = 10\n    Top = 5\n"
                                    "    Width = 60\n    Height = 30\n    AutoSize = %1\n    Caption = 'Hi'\n"
                                    "    Font.Height = -20\n  end\nend\n")
                         .arg(autoSize ? QStringLiteral("True") : QStringLiteral("False"))
                         .toUtf8());
    }

    QLabel* face() const { return widgetOf<QLabel>(this, QStringLiteral("Label1")); }
};

int textWidth(const QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void sizesItselfToItsText_data();
    void sizesItselfToItsText();
    void narrowsItsFontForAWiderText_data();
    void narrowsItsFontForAWiderText();
};

void LabelTest::sizesItselfToItsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("changedWhileShown");

    QTest::newRow("caption of the layout, when first shown") << QString() << false;
    QTest::newRow("caption set while hidden") << QStringLiteral("A longer caption") << false;
    QTest::newRow("caption set while shown") << QStringLiteral("A longer caption") << true;
}

void LabelTest::sizesItselfToItsText()
{
    QFETCH(QString, caption);
    QFETCH(bool, changedWhileShown);
    FakeServices fake;
    LabelForm form(fake.services, true);
    if (!caption.isEmpty() && !changedWhileShown)
        form.component<ui::TLabel>("Label1")->setCaption(caption);
    form.show();
    if (!caption.isEmpty() && changedWhileShown)
        form.component<ui::TLabel>("Label1")->setCaption(caption);
    QLabel* label = form.face();
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(textWidth(label) <= label->width());
    QCOMPARE(label->pos(), QPoint(10, 5));
}

void LabelTest::narrowsItsFontForAWiderText_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<bool>("fits");

    QTest::newRow("a text that fits keeps the font") << QStringList{QStringLiteral("12:00")} << false << true;
    QTest::newRow("a wider text narrows it") << QStringList{QStringLiteral("12:00:00 PM")} << true << true;
    QTest::newRow("a text that fits again gets it back")
        << QStringList{QStringLiteral("12:00:00 PM"), QStringLiteral("12:00")} << false << true;
    QTest::newRow("a far wider text stops at a readable size")
        << QStringList{QStringLiteral("12:00:00 in the afternoon of a long winter's day, as the clock reads it")}
        << true << false;
}

// The fit is taken as the label is drawn.
void LabelTest::narrowsItsFontForAWiderText()
{
    QFETCH(QStringList, captions);
    QFETCH(bool, narrowed);
    QFETCH(bool, fits);
    FakeServices fake;
    LabelForm form(fake.services, false);
    QLabel* label = form.face();
    for (const QString& caption : captions) {
        form.component<ui::TLabel>("Label1")->setCaption(caption);
        label->grab();
    }
    QCOMPARE(label->font().pixelSize() < 20, narrowed);
    if (fits)
        QVERIFY(textWidth(label) <= label->width());
    else
        QCOMPARE(label->font().pixelSize(), 8);
    QCOMPARE(label->width(), 60);
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
