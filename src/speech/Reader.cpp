/*
 * Reads the question on display aloud through engine jobs. ReadCurrent asks the engine for a job,
 * and Heard passes on only the samples tagged with that job's number. Stop resets the job and
 * silences both engine and output, so a newly shown question or a practice reset cuts off the old
 * reading. problem holds why reading is unavailable and is refreshed on each engine state change
 * or output switch.
 */
#include "Reader.h"

#include "Practice.h"
#include "Reading.h"
#include "SpeechEngine.h"
#include "SpeechOutput.h"

namespace speech {

TReader::TReader(TPractice& practice, TSpeechEngine& engine, TSpeechOutput& output, QObject* parent)
    : QObject(parent), practice(practice), engine(engine), output(&output),
      problem(QStringLiteral("正在准备语音…"))
{
    connect(&engine, &TSpeechEngine::StateChanged, this, &TReader::EngineStateChanged);
    connect(&engine, &TSpeechEngine::Samples, this, &TReader::Heard);
    connect(&practice, &TPractice::QuestionShown, this, &TReader::QuestionShown);
    connect(&practice, &TPractice::PracticeReset, this, &TReader::Stop);
    // Takes the engine's state at construction. While it is Preparing, the initial waiting text
    // stays as the problem.
    EngineStateChanged();
}

void TReader::EngineStateChanged()
{
    switch (engine.State()) {
    case TSpeechEngine::TState::Preparing:
        return;
    case TSpeechEngine::TState::Unavailable:
        problem = engine.Problem();
        break;
    case TSpeechEngine::TState::Ready:
        problem = output->Problem();
        break;
    }
    emit AvailabilityChanged();
}

void TReader::SetOutput(TSpeechOutput& to)
{
    Stop();
    output = &to;
    EngineStateChanged();
}

void TReader::ReadCurrent()
{
    Stop();
    const myRecord* question = practice.Current();
    if (!Available() || !question)
        return;
    job = engine.Speak(ReadingOf(*question, AnswerMayBeRead(practice)));
}

void TReader::Stop()
{
    engine.Stop();
    output->Stop();
    // Resetting job makes Heard drop late samples from the stopped job. Clearing begun makes the
    // next job's first samples open the output at the engine's rate.
    job = 0;
    begun = false;
}

void TReader::SetAutoRead(bool on)
{
    autoRead = on;
    if (on)
        ReadCurrent();
}

void TReader::KeyUp(quint16 key)
{
    // Keypad * reads the question only when the practice has not bound that key.
    if (key == ReadKey && !practice.IsBound(key))
        ReadCurrent();
}

void TReader::QuestionShown()
{
    Stop();
    if (autoRead)
        ReadCurrent();
}

void TReader::Heard(int from, const QByteArray& pcm)
{
    if (from != job)
        return;
    // The output is opened lazily, on the job's first samples, at the rate the engine reports
    // then.
    if (!begun) {
        output->Begin(engine.SampleRate());
        begun = true;
    }
    output->Play(pcm);
}

} // namespace speech
