#pragma once

#include <QString>

namespace platform {

// Plays event sounds, each under a number by which it can be stopped early.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Plays the sound theme's sound for `eventId`; never waits for its end.
    virtual void play(quint32 id, const QString& eventId) = 0;
    // Stops the sound played under `id`, if it still plays.
    virtual void cancel(quint32 id) = 0;
};

} // namespace platform
