// What the fuzz targets share: an offscreen application for the ones that
// draw, and the input read as a stored text (UTF-8, as the database holds it).
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

void ensureApplication();
QString storedText(const uint8_t *data, size_t size);

// Takes values off the front of an input, giving zeros once it runs out.
class Bytes {
public:
    Bytes(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t word() { return uint16_t(byte() | (byte() << 8)); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}
