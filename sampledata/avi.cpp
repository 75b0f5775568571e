/*
 * Builds an AVI file in memory from the content's frames and optional sound. First every frame is
 * encoded as JPEG, which also finds the largest frame for the header sizes. Then come the main
 * header, a motion-JPEG video stream and, when there is sound, a mono 16-bit PCM stream. The movi
 * list follows, with each frame's sound chunk placed before its picture chunk, and finally the
 * idx1 index. Riff appends little-endian fields and fills in each container's size when it is
 * closed, so every position returned by open or openChunk must be passed to close in nesting
 * order.
 */
#include "sampledata/avi.h"

#include "sampledata/sqlitefile.h"

#include <QBuffer>
#include <QtEndian>

namespace sample {

namespace {

// Appends RIFF data in little-endian order to one growing byte array.
class Riff {
public:
    void fourcc(const char *cc) { m_data.append(cc, 4); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
    }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
    }
    void bytes(const QByteArray &b) { m_data.append(b); }

    // Starts a LIST or RIFF container; its size is written by close().
    qsizetype open(const char *kind, const char *type)
    {
        fourcc(kind);
        const qsizetype at = m_data.size();
        u32(0);
        fourcc(type);
        return at;
    }
    qsizetype openChunk(const char *id)
    {
        fourcc(id);
        const qsizetype at = m_data.size();
        u32(0);
        return at;
    }
    // The stored size counts the bytes after the size field and excludes the padding. A chunk
    // holding 3 bytes of data records 3 and then gets one zero byte, keeping the next chunk at an
    // even offset.
    void close(qsizetype sizeAt)
    {
        const quint32 size = quint32(m_data.size() - sizeAt - 4);
        qToLittleEndian(size, m_data.data() + sizeAt);
        if (m_data.size() % 2)
            m_data.append('\0');
    }
    qsizetype size() const { return m_data.size(); }
    // Moves the bytes out, so the writer should not be used afterwards.
    QByteArray take() { return std::move(m_data); }

private:
    QByteArray m_data;
};

// One idx1 record, whose offset counts from the movi list's type field.
struct IndexEntry {
    const char *id;
    quint32 offset;
    quint32 size;
};

}

QByteArray aviFile(const AviContent &content)
{
    // Empty input throws Failure instead of producing a file.
    if (content.frames.empty())
        throw Failure("a video needs frames");
    const int width = content.frames.front().width();
    const int height = content.frames.front().height();

    std::vector<QByteArray> jpegs;
    quint32 largest = 0;
    for (const QImage &frame : content.frames) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Every frame must match the first frame's size, and a JPEG encoding failure (quality 85)
        // also throws.
        if (frame.size() != content.frames.front().size() || !frame.save(&buffer, "JPG", 85))
            throw Failure("cannot encode a video frame as JPEG");
        largest = std::max(largest, quint32(jpeg.size()));
        jpegs.push_back(std::move(jpeg));
    }
    const bool sound = !content.sound.empty();
    const quint32 frameCount = quint32(jpegs.size());
    // Sound samples per frame: a rate of 8000 at 25 fps gives 320 samples per frame.
    const quint32 samplesPerFrame = quint32(kSampleRate / content.fps);

    Riff r;
    const qsizetype riff = r.open("RIFF", "AVI ");
    const qsizetype hdrl = r.open("LIST", "hdrl");
    qsizetype chunk = r.openChunk("avih");
    // Microseconds per frame, followed by a rough maximum byte rate: the largest frame times fps,
    // plus 2 bytes per second per sample when there is sound.
    r.u32(quint32(1000000 / content.fps));
    r.u32(quint32(largest * content.fps + (sound ? kSampleRate * 2 : 0)));
    r.u32(0);
    r.u32(0x10 | (sound ? 0x100 : 0)); // has index; interleaved
    r.u32(frameCount);
    r.u32(0);
    r.u32(sound ? 2 : 1);
    r.u32(largest);
    r.u32(quint32(width));
    r.u32(quint32(height));
    for (int i = 0; i < 4; ++i)
        r.u32(0);
    r.close(chunk);

    qsizetype strl = r.open("LIST", "strl");
    chunk = r.openChunk("strh");
    r.fourcc("vids");
    r.fourcc("MJPG");
    r.u32(0);
    r.u16(0);
    r.u16(0);
    r.u32(0);
    // A scale of 1 and a rate of fps give fps frames per second.
    r.u32(1);
    r.u32(quint32(content.fps));
    r.u32(0);
    r.u32(frameCount);
    r.u32(largest);
    r.u32(0xFFFFFFFF);
    r.u32(0);
    r.u16(0);
    r.u16(0);
    r.u16(quint16(width));
    r.u16(quint16(height));
    r.close(chunk);
    chunk = r.openChunk("strf");
    // The video format block: 40 bytes, one plane, 24 bits per pixel, MJPG compression, with a
    // size of width * height * 3.
    r.u32(40);
    r.u32(quint32(width));
    r.u32(quint32(height));
    r.u16(1);
    r.u16(24);
    r.fourcc("MJPG");
    r.u32(quint32(width * height * 3));
    for (int i = 0; i < 4; ++i)
        r.u32(0);
    r.close(chunk);
    r.close(strl);

    if (sound) {
        strl = r.open("LIST", "strl");
        chunk = r.openChunk("strh");
        r.fourcc("auds");
        r.u32(0);
        r.u32(0);
        r.u16(0);
        r.u16(0);
        r.u32(0);
        r.u32(2); // scale: block align
        r.u32(quint32(kSampleRate * 2)); // rate: bytes per second
        r.u32(0);
        // The stream's length is given in samples, since its scale is one 2-byte block.
        r.u32(quint32(content.sound.size()));
        r.u32(samplesPerFrame * 2);
        r.u32(0xFFFFFFFF);
        r.u32(2);
        for (int i = 0; i < 4; ++i)
            r.u16(0);
        r.close(chunk);
        chunk = r.openChunk("strf");
        r.u16(1);
        r.u16(1);
        r.u32(quint32(kSampleRate));
        r.u32(quint32(kSampleRate * 2));
        r.u16(2);
        r.u16(16);
        r.u16(0);
        r.close(chunk);
        r.close(strl);
    }
    r.close(hdrl);

    std::vector<IndexEntry> index;
    const qsizetype movi = r.open("LIST", "movi");
    const qsizetype moviStart = movi + 4; // index offsets count from the "movi" type
    size_t soundAt = 0;
    for (quint32 f = 0; f < frameCount; ++f) {
        // A sound chunk goes before each frame until the samples run out. The last chunk may be
        // shorter, and samples beyond frameCount * samplesPerFrame are not written.
        if (sound && soundAt < content.sound.size()) {
            const size_t n = std::min<size_t>(samplesPerFrame, content.sound.size() - soundAt);
            const quint32 offset = quint32(r.size() - moviStart);
            chunk = r.openChunk("01wb");
            for (size_t i = 0; i < n; ++i)
                r.u16(quint16(content.sound[soundAt + i]));
            r.close(chunk);
            index.push_back({ "01wb", offset, quint32(n * 2) });
            soundAt += n;
        }
        const quint32 offset = quint32(r.size() - moviStart);
        chunk = r.openChunk("00dc");
        r.bytes(jpegs[f]);
        r.close(chunk);
        index.push_back({ "00dc", offset, quint32(jpegs[f].size()) });
    }
    r.close(movi);

    chunk = r.openChunk("idx1");
    for (const IndexEntry &e : index) {
        r.fourcc(e.id);
        r.u32(0x10); // key frame: every JPEG frame stands alone
        r.u32(e.offset);
        r.u32(e.size);
    }
    r.close(chunk);
    // The RIFF container closes last, so its size covers the headers, the movi list and the index.
    r.close(riff);
    return r.take();
}

}
