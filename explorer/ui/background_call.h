#pragma once

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace glora {

// Runs `work` on the shared thread pool and hands its result to `done` on the window's thread,
// unless `owner` is gone by then. For reading folders: a slow disk or a folder of a hundred
// thousand entries must never hold the window.
template <typename Result>
void RunInBackground(QObject* owner, std::function<Result()> work,
                     std::function<void(Result&&)> done) {
    QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)] {
        Result result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, result = std::move(result)]() mutable {
                if (guard) done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace glora
