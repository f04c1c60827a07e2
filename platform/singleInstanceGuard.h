#pragma once

#include <QString>

class QSharedMemory;

// Decides whether this is the user's first running copy of the program.
// The decision rests on an advisory lock (flock) on a file in the user's runtime
// folder: the kernel drops it when its owner dies, even by kill -9, so a crashed
// copy never blocks a new start. The one-byte shared-memory block of the same
// key is kept beside it; a block left over by a crashed copy is cleaned up.
// Both the lock and the block are per user.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when no other copy of this user holds the guard; this copy then holds
    // it until it is destroyed or the process ends.
    bool tryAcquire();
    bool isHeld() const { return m_lockFd >= 0; }

    // Why the guard could not be taken (no private runtime folder, the lock
    // cannot be opened): this copy then runs unchecked. Empty otherwise.
    QString problem() const { return m_problem; }
    // The problem of the last guard that met one in this process.
    static QString lastProblem();

    // The user's private runtime folder (see RuntimeFolder); empty when none
    // can be trusted, with the reason in *problem.
    static QString userRuntimeDir(QString *problem = nullptr);
    // The name of the local socket through which a later start reaches this
    // copy: a path in the user's runtime folder, named after the executable;
    // empty without a private runtime folder.
    static QString serverPathFor(const QString &executableFileName);

private:
    QString m_key;
    QString m_problem;
    int m_lockFd = -1;
    QSharedMemory *m_memory = nullptr;
};
