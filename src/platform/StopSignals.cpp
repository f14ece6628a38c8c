/*
 * Turns Unix signals into a Qt signal through a socket pair. The constructor opens the pair,
 * watches its read end with a notifier and then installs the handler; the handler writes one byte,
 * which wakes the event loop, and ReadPending reads the bytes back and emits them. The two
 * descriptors are shared by the process because a signal handler gets no object to work on.
 */
#include "platform/StopSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kelvane::Platform {

namespace {

// The write end the handler uses; -1 while no object holds the signals.
std::atomic<int> g_writeEnd{-1};
int g_readEnd = -1;

void OnSignal(int number)
{
    // write may change errno, and the interrupted code may be about to read its own.
    const int saved = errno;
    const int fd = g_writeEnd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(number);
        // A full pipe already holds a request to stop: dropping this one loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

bool SetNonBlockingCloseOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

StopSignals::StopSignals(std::initializer_list<int> numbers, QObject *parent)
    : QObject(parent)
{
    // Leaves m_installed false, so the destructor of this second object does not touch the pair
    // the first one uses.
    if (g_writeEnd.load() >= 0)
        return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return;
    if (!SetNonBlockingCloseOnExec(ends[0]) || !SetNonBlockingCloseOnExec(ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    // Both ends are in place before the first sigaction, so a signal that comes at once already
    // finds somewhere to go.
    g_readEnd = ends[1];
    g_writeEnd.store(ends[0]);
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::ReadPending);

    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on, so the rest of the process does not see EINTR for this.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (const int number : numbers) {
        struct sigaction previous = {};
        if (::sigaction(number, &action, &previous) != 0) {
            m_installed = false;
            break;
        }
        m_numbers << number;
        m_previous << previous;
    }
    // All or nothing: when the second number fails, the first gets its old handling back. The
    // handlers go before the descriptors close, in the destructor too.
    if (!m_installed) {
        for (qsizetype i = 0; i < m_numbers.size(); ++i)
            ::sigaction(m_numbers[i], &m_previous[i], nullptr);
        m_numbers.clear();
        m_previous.clear();
        delete m_notifier;
        m_notifier = nullptr;
        ::close(g_writeEnd.exchange(-1));
        ::close(std::exchange(g_readEnd, -1));
    }
}

StopSignals::~StopSignals()
{
    if (!m_installed)
        return;
    for (qsizetype i = 0; i < m_numbers.size(); ++i)
        ::sigaction(m_numbers[i], &m_previous[i], nullptr);
    delete m_notifier;
    ::close(g_writeEnd.exchange(-1));
    ::close(std::exchange(g_readEnd, -1));
}

void StopSignals::ReadPending()
{
    unsigned char bytes[16];
    // Reads until the pair is empty; the non-blocking end then returns -1 instead of hanging the
    // event loop. Several signals may be waiting, one byte each.
    for (;;) {
        const ssize_t count = ::read(g_readEnd, bytes, sizeof bytes);
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT Received(bytes[i]);
    }
}

} // namespace Kelvane::Platform
