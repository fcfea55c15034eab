#pragma once

class QToolButton;

namespace speech {

class TReader;

// Makes the banner strip's entry "朗读" read: a press reads the question on display; its menu
// reads it too and turns 自动朗读 on or off. Disabled, its tooltip says why there is no reading.
void AttachSpeakEntry(QToolButton& entry, TReader& reader);

} // namespace speech
