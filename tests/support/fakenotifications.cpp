/*
 * Stands in for the desktop's notification service: post records each notification and files its
 * id as shown or failed by the server mode, and reply, click and dismiss emit the signals a
 * desktop would for those ids.
 */
#include "support/fakenotifications.h"

#include <utility>

platform::Notifications::Id FakeNotifications::post(const platform::Notification& notification)
{
    // Ids count posts from 1, so a test's expected withdrawn list {1} names the first post.
    const Id id = Id(posted.size()) + 1;
    posted.append({id, notification});
    if (server == Server::Shows)
        shown_.append(id);
    else if (server == Server::Fails)
        failed_.append(id);
    return id;
}

void FakeNotifications::withdraw(Id id)
{
    withdrawn.append(id);
    shown_.removeOne(id);
}

void FakeNotifications::reply()
{
    for (Id id : std::exchange(failed_, {}))
        emit closed(id);
}

void FakeNotifications::click()
{
    if (!shown_.isEmpty())
        emit clicked(shown_.last());
}

void FakeNotifications::dismiss()
{
    if (!shown_.isEmpty())
        emit closed(shown_.takeLast());
}

QList<platform::Notifications::Id> FakeNotifications::onScreen() const
{
    return shown_;
}
