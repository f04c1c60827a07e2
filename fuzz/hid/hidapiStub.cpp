/*
 * Replaces hidapi's C functions with two fake devices chosen by path. Reads on the identity node
 * take the answers queued by setIdentityAnswers, one per read. Writes to the link node are
 * recorded for takeLinkWrites, and its reads only wait. hid_enumerate reports a single device at
 * the identity node with the ids from setEnumerated. One mutex guards all of this state, because
 * the links' worker threads call in while the harness resets it.
 */
#include "fuzz/hid/hidapiStub.h"

#include <hidapi/hidapi.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

struct hid_device_
{
    // Set only for handles on the identity node; their writes are dropped and their reads consume
    // the queued answers.
    bool identity = false;
};

namespace {

// The links' worker threads write handshakes until the process is gone, also
// while it runs its static destructors: what they reach is never destroyed.
std::mutex &g_lock = *new std::mutex;
unsigned short g_vid = 0;
unsigned short g_pid = 0;
// Consumed front first; once it is empty, identity reads return 0, as a timed-out read does.
std::deque<hidStub::report> &g_answers = *new std::deque<hidStub::report>;
std::vector<hidStub::report> &g_writes = *new std::vector<hidStub::report>;

} // namespace

namespace hidStub {

void setEnumerated(unsigned short vid, unsigned short pid)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_vid = vid;
    g_pid = pid;
}

void setIdentityAnswers(const std::vector<report> &answers)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_answers.assign(answers.begin(), answers.end());
}

std::vector<report> takeLinkWrites()
{
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<report> out;
    out.swap(g_writes);
    return out;
}

} // namespace hidStub

extern "C" {

int hid_init(void)
{
    return 0;
}

int hid_exit(void)
{
    return 0;
}

struct hid_device_info *hid_enumerate(unsigned short, unsigned short)
{
    // The node and its path come from calloc and strdup, because hid_free_enumeration releases
    // both with free; calloc also leaves next null, ending the list after this one device.
    auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
    info->path = strdup(hidStub::kIdentityNode);
    std::lock_guard<std::mutex> lock(g_lock);
    info->vendor_id = g_vid;
    info->product_id = g_pid;
    info->interface_number = 2;
    return info;
}

void hid_free_enumeration(struct hid_device_info *devs)
{
    while (devs) {
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs);
        devs = next;
    }
}

hid_device *hid_open_path(const char *path)
{
    if (!path)
        return nullptr;
    if (std::strcmp(path, hidStub::kIdentityNode) == 0) {
        auto *d = new hid_device_;
        d->identity = true;
        return d;
    }
    if (std::strcmp(path, hidStub::kLinkNode) == 0)
        return new hid_device_;
    // Any other path fails to open, as an absent device would.
    return nullptr;
}

void hid_close(hid_device *dev)
{
    delete dev;
}

int hid_set_nonblocking(hid_device *, int)
{
    return 0;
}

int hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    if (!dev || !data)
        return -1;
    if (!dev->identity) {
        hidStub::report r;
        // A write longer than the record's buffer is stored cut to the buffer's size, but the full
        // length is still returned, so the caller sees success.
        r.length = int(length < sizeof r.bytes ? length : sizeof r.bytes);
        std::memcpy(r.bytes, data, size_t(r.length));
        std::lock_guard<std::mutex> lock(g_lock);
        g_writes.push_back(r);
    }
    return int(length);
}

int hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev || !data)
        return -1;
    std::unique_lock<std::mutex> lock(g_lock);
    if (dev->identity) {
        if (g_answers.empty())
            return 0;
        const hidStub::report r = g_answers.front();
        g_answers.pop_front();
        // An answer longer than the caller's buffer is cut to fit: a 64-byte answer read into 10
        // bytes returns 10, and the rest is lost.
        const size_t n = std::min(length, size_t(r.length));
        std::memcpy(data, r.bytes, n);
        return int(n);
    }
    // The link's device sends nothing: the read waits its time out, or
    // until a signal wakes the thread (as hidapi's poll does).
    lock.unlock();
    ::poll(nullptr, 0, milliseconds < 0 ? -1 : milliseconds);
    // The lock was dropped before the wait, so harness calls and other threads' writes are not
    // held up for the whole timeout.
    return 0;
}

int hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    // With a zero timeout, a read on the link node returns at once instead of blocking.
    return hid_read_timeout(dev, data, length, 0);
}

const wchar_t *hid_error(hid_device *)
{
    // No error text is ever given.
    return L"";
}

} // extern "C"
