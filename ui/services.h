#pragma once

namespace platform {
class Desktop;
class Notifications;
class RegionalFormats;
class TimeSource;
} // namespace platform

namespace format {
class StringTable;
} // namespace format

namespace ui {

class LayoutSource;
class TApplication;

// What the windows need of the world outside them, passed in at creation.
struct Services {
    platform::TimeSource& time;
    platform::RegionalFormats& regional;
    platform::Desktop& desktop;
    TApplication& application;
    platform::Notifications& notifications;
    // The program's texts that no layout holds, read once at start-up.
    const format::StringTable& strings;
    // The windows' layouts.
    const LayoutSource& layouts;
};

} // namespace ui
