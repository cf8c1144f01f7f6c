// Feeds arbitrary bytes to the JPEG decoder. Whatever the bytes, it must
// return either an RGB32 picture within its pixel limit or a reason, never
// both and never neither, and must not touch memory it does not own.
#include "platform/jpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const QImage image = platform::decodeJpeg(bytes, &error);
    if (image.isNull() == error.isEmpty())
        std::abort();
    if (!image.isNull() &&
        (image.format() != QImage::Format_RGB32 || qint64(image.width()) * image.height() > 64 * 1024 * 1024))
        std::abort();
    return 0;
}
