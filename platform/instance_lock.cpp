/*
 * Keeps one copy of the program running: holding an exclusive, non-blocking flock on
 * "<dir>/<name>.lock" marks the running copy, which then listens on a Unix socket "<name>.sock"
 * beside it. A second copy finds the lock taken and connects to that socket. The first copy's
 * message pump accepts such connections in PollRaiseRequests and brings its main window to the
 * front. All state lives in the one static InstanceLock that every returned handle points to, and
 * ReleaseInstanceLock closes the socket, removes its file and drops the lock.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace platform {

struct InstanceLock {
    int lockFd = -1;
    int listenFd = -1;
    std::string socketPath;
};

namespace {

InstanceLock gLock;

// The lock directory setting wins when it is not empty, then XDG_RUNTIME_DIR when set and not
// empty, else /tmp.
std::string LockDirectory() {
    const char* chosen = settings::Text(settings::Id::LockDir);
    if (*chosen != '\0') return chosen;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
}

// The lock's file name: the UTF-8 name with path separators replaced.
std::string BasePath(const char* name) {
    // Replacing each '/' keeps the file directly in the lock directory: a name "a/b" gives
    // "<dir>/a_b".
    std::string file = Cp932ToUtf8(name);
    for (char& c : file) {
        if (c == '/') c = '_';
    }
    return LockDirectory() + "/" + file;
}

bool FillAddress(const std::string& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating null, so a path that long fails instead of
    // being cut short; then nothing listens, and no raise request can connect.
    if (path.size() >= sizeof address->sun_path) return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

void Listen(InstanceLock* lock) {
    sockaddr_un address;
    if (!FillAddress(lock->socketPath, &address)) return;
    // bind fails on an existing file, and Listen runs only after the flock is held, so no running
    // copy owns this path.
    unlink(lock->socketPath.c_str());  // a copy that crashed may have left it
    // Non-blocking, so accept4 in PollRaiseRequests returns at once when no request waits.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    lock->listenFd = fd;
}

}  // namespace

InstanceHandle CreateInstanceLock(const char* name, bool* alreadyHeld) {
    *alreadyHeld = false;
    const std::string base = BasePath(name);
    int fd = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return &gLock;  // no lock to be had: run rather than refuse
    // LOCK_NB makes a held lock fail at once instead of waiting; the kernel drops a flock when its
    // holder exits, so a crashed copy leaves the file but not the lock.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        *alreadyHeld = true;
        return &gLock;
    }
    gLock.lockFd = fd;
    gLock.socketPath = base + ".sock";
    Listen(&gLock);
    return &gLock;
}

void ReleaseInstanceLock(InstanceHandle handle) {
    if (handle == nullptr) return;
    if (handle->listenFd >= 0) {
        close(handle->listenFd);
        unlink(handle->socketPath.c_str());
        handle->listenFd = -1;
    }
    if (handle->lockFd >= 0) {
        flock(handle->lockFd, LOCK_UN);
        close(handle->lockFd);
        handle->lockFd = -1;
    }
}

void RaiseRunningCopy(const char* name) {
    sockaddr_un address;
    if (!FillAddress(BasePath(name) + ".sock", &address)) return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request[] = "raise\n";
        ssize_t written = write(fd, request, sizeof request - 1);
        (void)written;  // the first copy may be gone already; nothing to do then
    }
    close(fd);
}

void PollRaiseRequests() {
    if (gLock.listenFd < 0) return;
    for (;;) {
        // Every pending connection counts as one raise request, and its bytes are never read; the
        // loop ends when accept4 fails, as it does once none are waiting.
        int client = accept4(gLock.listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        close(client);
        SetForegroundWindow(MainWindow());
    }
}

}  // namespace platform
