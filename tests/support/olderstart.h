#pragma once

#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdio>

// The start that owns the name, in a process of its own so that it can be
// stopped: the test program itself, run with --older ID. It says "first"
// once it owns the name, and "activated" for every start that asked it to
// come forward.
inline int runOlderStart(const QString& applicationId)
{
    using namespace std::chrono_literals;
    platform::SingleInstance instance(applicationId);
    if (instance.role(5s) != platform::SingleInstance::Role::First)
        return 1;
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, [] {
        std::puts("activated");
        std::fflush(stdout);
    });
    std::puts("first");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
