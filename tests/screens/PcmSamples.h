#pragma once
// Reading 16-bit samples out of decoded audio bytes.

#include <QByteArray>

#include <cstring>
#include <vector>

namespace tuckery::testing {

inline std::vector<qint16> samples_of(const QByteArray& bytes)
{
    std::vector<qint16> samples(static_cast<std::size_t>(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    return samples;
}

}  // namespace tuckery::testing
