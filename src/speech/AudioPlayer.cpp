/*
 * Plays 16-bit mono samples on the default output. Begin opens a push-mode sink at the given rate,
 * and Play appends samples to the waiting buffer. Feed writes as much as the sink has room for and
 * rearms a 20 ms timer while anything is left. Stop empties the buffer and ends the sink, and Play
 * then drops samples until the next Begin.
 */
#include "AudioPlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace speech {

TAudioPlayer::TAudioPlayer(QObject* parent) : QObject(parent)
{
    feeder.setInterval(20);
    connect(&feeder, &QTimer::timeout, this, &TAudioPlayer::Feed);
}

TAudioPlayer::~TAudioPlayer()
{
    Stop();
}

QString TAudioPlayer::Problem()
{
    if (!device)
        device = QMediaDevices::defaultAudioOutput();
    // The device is looked up on the first call only, and Begin relies on this to fill it before
    // it is used.
    return device->isNull() ? QStringLiteral("没有可用的声音设备，无法朗读") : QString();
}

void TAudioPlayer::Begin(int sampleRate)
{
    Stop();
    if (!Problem().isEmpty())
        return;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A sink in the same format is reused; a new one is made only when the rate or format differs.
    if (!sink || sink->format() != format)
        sink = std::make_unique<QAudioSink>(*device, format);
    into = sink->start();
}

void TAudioPlayer::Play(const QByteArray& pcm)
{
    if (!into)
        return;
    waiting += pcm;
    Feed();
}

void TAudioPlayer::Feed()
{
    // A sink that broke (the device went away) ends the reading; running dry between two
    // chunks is no fault.
    if (into && sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError) {
        Stop();
        return;
    }
    if (into && !waiting.isEmpty()) {
        // Writes at most bytesFree bytes, so a partial write leaves the rest at the front of
        // waiting for the next tick.
        const qint64 room = std::min<qint64>(sink->bytesFree(), waiting.size());
        const qint64 written = room > 0 ? into->write(waiting.constData(), room) : 0;
        if (written > 0)
            waiting.remove(0, written);
    }
    if (into && !waiting.isEmpty())
        feeder.start();
    else
        feeder.stop();
}

void TAudioPlayer::Stop()
{
    feeder.stop();
    waiting.clear();
    // Clearing into makes Play and Feed treat the player as stopped.
    into = nullptr;
    if (sink) {
        sink->reset();
        sink->stop();
    }
}

} // namespace speech
