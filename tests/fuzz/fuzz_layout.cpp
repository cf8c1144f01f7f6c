// Feeds arbitrary text to the layout reader and builds whatever it parses into
// a form on the offscreen platform, as the program builds its windows. A
// layout may only be refused with a LayoutError; any other exception, crash or
// sanitizer report is a finding.
#include "format/layout.h"
#include "format/layouterror.h"
#include "support/fakeservices.h"
#include "ui/form.h"

#include <QApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>

namespace {

// A form of whatever name and class the layout's root declares, answering
// every handler the layout names: a name ending in "Moved" or "MouseMove"
// takes pointer moves, any other a plain notification. So the fuzzer reaches
// the components rather than stopping at the form's name, and a handler bound
// to an event of the other kind still meets the loader's check.
class FuzzForm final : public ui::TForm
{
public:
    FuzzForm(const ui::Services& services, const format::LayoutObject& root)
        : TForm(services, root.name, root.className)
    {}

    void load(const QByteArray& text) { loadFromText(QStringLiteral("fuzz.dfm"), text); }

protected:
    std::optional<ui::PublishedHandler> handler(const QString& name) override
    {
        if (name.endsWith(u"Moved") || name.endsWith(u"MouseMove"))
            return ui::TMouseMoveEvent([](ui::TObject*, ui::TShiftState, int, int) {});
        return ui::TNotifyEvent([](ui::TObject*) {});
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps argc by reference: it must outlive the application object,
    // which lives as long as the process.
    static int argc = 1;
    static char name[] = "fuzz_layout";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    format::LayoutObject root;
    try {
        root = format::parseLayout(QStringLiteral("fuzz.dfm"), text);
    } catch (const format::LayoutError&) {
        return 0;
    }
    {
        FakeServices fake;
        FuzzForm form(fake.services, root);
        try {
            form.load(text);
        } catch (const format::LayoutError&) {}
    }
    // Objects the form let go of with deleteLater() go now, not at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
