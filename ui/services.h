#pragma once

namespace platform {
class Desktop;
class Notifications;
class RegionalFormats;
class TimeSource;
} // namespace platform

namespace ui {

class TApplication;

// What the windows need of the world outside them, passed in at creation.
struct Services {
    platform::TimeSource& time;
    platform::RegionalFormats& regional;
    platform::Desktop& desktop;
    TApplication& application;
    platform::Notifications& notifications;
};

} // namespace ui
