#pragma once

#include "format/texts.h"
#include "platform/desktop.h"
#include "platform/regional.h"
#include "support/fakenotifications.h"
#include "support/virtualtimesource.h"
#include "ui/application.h"
#include "ui/layoutsource.h"
#include "ui/services.h"

#include <QHash>
#include <QStringList>

// Formats that change only when the test says so.
class FixedRegionalFormats final : public platform::RegionalFormats
{
    Q_OBJECT
public:
    const platform::RegionalSettings& current() const override { return settings_; }
    // As the user's change to a desktop setting would arrive.
    void set(const platform::RegionalSettings& settings)
    {
        settings_ = settings;
        emit changed();
    }

private:
    platform::RegionalSettings settings_;
};

// Monitors as the test lays them out; the first is the primary.
class FakeDesktop final : public platform::Desktop
{
public:
    QRect primaryScreenGeometry() const override { return screens.value(0); }
    QList<QRect> screenGeometries() const override { return screens; }
    void openUrl(const QString& address) override { openedUrls << address; }

    // Lays the monitors out anew and says so, as a plugged or unplugged one would.
    void setScreens(const QList<QRect>& layout)
    {
        screens = layout;
        emit screensChanged();
    }

    QList<QRect> screens{QRect(0, 0, 1024, 768)};
    QStringList openedUrls;
};

// The layouts compiled into the program, any of which a test may replace,
// to see how a window takes a broken one.
class FakeLayouts final : public ui::CompiledLayouts
{
public:
    QByteArray text(const QString& layout) const override
    {
        return replaced.contains(layout) ? replaced.value(layout) : CompiledLayouts::text(layout);
    }

    QHash<QString, QByteArray> replaced;
};

// The program's string table, read from the source tree: the tests of the
// component layer link no window, nor the resources compiled into them.
format::StringTable shippedStrings();

// Everything a window needs, under the test's control. Virtual time starts
// on Wednesday 2026-12-09 at 09:05:07.250 unless told otherwise.
struct FakeServices {
    static QDateTime firstMoment() { return QDateTime(QDate(2026, 12, 9), QTime(9, 5, 7, 250)); }
    explicit FakeServices(const QDateTime& start = firstMoment());

    VirtualTimeSource time;
    FixedRegionalFormats regional;
    FakeDesktop desktop;
    FakeNotifications notifications;
    ui::TApplication application;
    format::StringTable strings = shippedStrings();
    FakeLayouts layouts;
    ui::Services services{time, regional, desktop, application, notifications, strings, layouts};
};
