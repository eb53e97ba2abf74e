// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <cstring>
#include <new>
#include <utility>

namespace MvTest {

// A widget built in memory the test owns, so that its destruction can be followed by wiping that
// memory. Code that reads the widget's members after it was destroyed then finds zeros instead of
// the old values (as it would once the allocator gave the memory to someone else), which makes a
// read after free show as a wrong result in any build, not only under the address sanitizer.
template<typename W>
class WipedWidget
{
public:
    template<typename... Args>
    explicit WipedWidget(Args &&...args)
        : m_storage(::operator new(sizeof(W), std::align_val_t(alignof(W))))
        , m_widget(new (m_storage) W(std::forward<Args>(args)...))
    {
    }
    WipedWidget(const WipedWidget &) = delete;
    WipedWidget &operator=(const WipedWidget &) = delete;
    ~WipedWidget()
    {
        if (m_widget)
            m_widget->~W();
        ::operator delete(m_storage, std::align_val_t(alignof(W)));
    }

    W *get() const { return m_widget; }
    W *operator->() const { return m_widget; }

    // Destroys the widget (its guards see it go) and zeroes its memory.
    void destroyAndWipe()
    {
        m_widget->~W();
        m_widget = nullptr;
        std::memset(m_storage, 0, sizeof(W));
    }

private:
    void *m_storage;
    W *m_widget;
};

} // namespace MvTest
