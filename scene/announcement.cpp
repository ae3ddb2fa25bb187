/*
 * Sends words to assistive technology as a Qt accessibility announcement and extracts them from
 * such an event. The Qt version selects the working functions or, before 6.8, stubs returning
 * false or an empty string.
 */
#include "scene/announcement.h"

#include <QAccessible>
#include <QtGlobal>

namespace vm::scene {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

bool canAnnounce() { return true; }

bool announceWords(QObject* source, const QString& words)
{
    if (source == nullptr || words.isEmpty())
        return false;
    QAccessibleAnnouncementEvent event(source, words);
    QAccessible::updateAccessibility(&event);
    return true;
}

QString announcedWords(const QAccessibleEvent& event)
{
    // The type test must precede the static_cast, which checks nothing itself.
    return event.type() == QAccessible::Announcement ? static_cast<const QAccessibleAnnouncementEvent&>(event).message()
                                                     : QString();
}

#else

bool canAnnounce() { return false; }

bool announceWords(QObject*, const QString&) { return false; }

QString announcedWords(const QAccessibleEvent&) { return {}; }

#endif

}  // namespace vm::scene
