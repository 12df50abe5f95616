#pragma once

#include <QByteArray>
#include <QIODevice>
#include <zlib.h>

// Reads a gzip stream from another device, unpacked as it is read, and
// stops with an error once more than `limit` bytes came out of it: a
// small file must not unpack to fill the memory or the disk.
class GzipDevice : public QIODevice {
public:
    GzipDevice(QIODevice& packed, qint64 limit);
    ~GzipDevice() override;

    // Whether `start` (the first bytes of a stream) is gzip's.
    static bool IsGzip(const QByteArray& start);

    bool isSequential() const override { return true; }
    // Why reading stopped early: a damaged stream or the limit; empty when
    // it did not.
    QString problem() const { return m_problem; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_packed;
    qint64 m_limit;
    qint64 m_unpacked = 0;
    z_stream m_stream{};
    QByteArray m_input;
    bool m_ended = false;
    QString m_problem;
};
