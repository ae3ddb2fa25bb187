#pragma once
// Words said to screen readers as an announcement: Qt 6.8 and later carry
// them to AT-SPI's Announcement signal, which a reader speaks as they are,
// with no object or role around them. Older Qt has no such event.

#include <QString>

class QAccessibleEvent;
class QObject;

namespace vm::scene {

// Whether this Qt can announce.
bool canAnnounce();

// Announces `words` on behalf of `source`; false where this Qt cannot (the
// caller then says them another way). Qt passes the event on only while a
// reader listens (or a test's update handler is installed).
bool announceWords(QObject* source, const QString& words);

// The words of an announcement event; empty for any other event.
QString announcedWords(const QAccessibleEvent& event);

}  // namespace vm::scene
