/*
 * Wires a tool button to a TReader. The press and the menu's first action both read the question
 * on display, and the checkable second action turns automatic reading on or off. The button's
 * enabled state and tooltip follow the reader's availability. Every connection takes the reader or
 * the button as its context, so it is dropped when either object goes.
 */
#include "SpeakEntry.h"

#include "Guard.h"
#include "Reader.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace speech {

void AttachSpeakEntry(QToolButton& entry, TReader& reader)
{
    entry.setPopupMode(QToolButton::MenuButtonPopup);
    entry.setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* menu = new QMenu(&entry);
    menu->setObjectName(QStringLiteral("pmSpeak"));
    QAction* now = menu->addAction(QStringLiteral("朗读本题"));
    now->setObjectName(QStringLiteral("mniSpeakNow"));
    QAction* automatic = menu->addAction(QStringLiteral("自动朗读"));
    automatic->setObjectName(QStringLiteral("mniAutoRead"));
    automatic->setCheckable(true);
    entry.setMenu(menu);

    // One lambda serves both the press and the menu action, so both run the same guarded call.
    auto read = [&reader] { platform::Guard([&] { reader.ReadCurrent(); }); };
    QObject::connect(&entry, &QToolButton::clicked, &reader, read);
    QObject::connect(now, &QAction::triggered, &reader, read);
    QObject::connect(automatic, &QAction::toggled, &reader,
                     [&reader](bool on) { platform::Guard([&] { reader.SetAutoRead(on); }); });

    auto follow = [&entry, &reader] {
        entry.setEnabled(reader.Available());
        entry.setToolTip(reader.Available() ? QStringLiteral("朗读本题（小键盘 *）")
                                            : reader.Problem());
    };
    QObject::connect(&reader, &TReader::AvailabilityChanged, &entry, follow);
    // Run once here so the button matches the reader's current availability before any
    // AvailabilityChanged arrives.
    follow();
}

} // namespace speech
