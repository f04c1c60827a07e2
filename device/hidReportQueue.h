#pragma once

#include "device/hidReportData.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

// A first-in first-out queue of whole 64-byte reports, held by value. Its
// storage stays when it empties or is cleared, so a queue filled and emptied
// over and over (light frames, command runs) allocates only while it grows
// past its largest size so far. Not locked: the owner guards it.
class hidReportQueue
{
public:
    using block = std::array<uint8_t, hidReportData::size>;

    bool isEmpty() const { return m_head == m_blocks.size(); }
    int size() const { return int(m_blocks.size() - m_head); }

    // Appends a copy of the report at data (hidReportData::size bytes) and
    // returns the queued copy.
    block &append(const uint8_t *data)
    {
        if (m_head > 0 && m_blocks.size() == m_blocks.capacity()) {
            m_blocks.erase(m_blocks.begin(), m_blocks.begin() + std::ptrdiff_t(m_head));
            m_head = 0;
        }
        m_blocks.emplace_back();
        std::memcpy(m_blocks.back().data(), data, hidReportData::size);
        return m_blocks.back();
    }

    // Moves the oldest report to out; false when the queue is empty.
    bool takeFirst(block &out)
    {
        if (isEmpty())
            return false;
        out = m_blocks[m_head++];
        if (isEmpty())
            clear();
        return true;
    }

    // Drops the newest reports until count are left.
    void keepFirst(int count)
    {
        while (size() > count && size() > 0)
            m_blocks.pop_back();
    }

    void clear()
    {
        m_blocks.clear();
        m_head = 0;
    }

private:
    std::vector<block> m_blocks;
    std::size_t m_head = 0;   // the oldest report still queued
};
