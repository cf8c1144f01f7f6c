#pragma once

#include "platform/soundplayer.h"

#include <memory>

struct ca_context;

namespace platform {

// Event sounds of the freedesktop sound theme, played through libcanberra.
// Where nothing can play (no audio device, no theme, no such sound) it stays
// silent; playing never waits for the sound to end.
class EventSound final : public SoundPlayer
{
public:
    EventSound(const QString& applicationName, const QString& applicationId);
    ~EventSound() override;

    void play(quint32 id, const QString& eventId) override;
    void cancel(quint32 id) override;

private:
    struct Library;

    ca_context* context();

    QString applicationName_;
    QString applicationId_;
    std::unique_ptr<Library> library_;
};

} // namespace platform
