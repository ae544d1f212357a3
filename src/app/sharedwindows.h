#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

// The windows of which the program keeps a single copy (the About box, the
// report request windows): asking again brings back the same window.
class SharedWindows {
public:
    QWidget* find(const QString& kind) const { return m_windows.value(kind).data(); }
    void add(const QString& kind, QWidget* window) { m_windows.insert(kind, window); }
    QList<QWidget*> all() const
    {
        QList<QWidget*> list;
        for (const QPointer<QWidget>& w : m_windows)
            if (w)
                list << w;
        return list;
    }

private:
    QHash<QString, QPointer<QWidget>> m_windows;
};
