/*
 * Wraps a list widget whose items carry their text and a number in a user data role. addItem
 * places new items by position or in Czech collation order and never raises Click. The current row
 * is the program's listIndex, and each change of it raises Click, whether the user or code made
 * it. Every index is checked before use, so positions outside the list answer false, an empty
 * string or 0.
 */
#include "platform/forms/listbox.h"

#include <QCollator>
#include <QListWidget>

namespace platform::forms {

namespace {
constexpr int kDataRole = Qt::UserRole;

const QCollator &czechCollator()
{
    // Built once on first use: Czech order, ignoring case.
    static const QCollator collator = [] {
        QCollator c { QLocale(QLocale::Czech, QLocale::CzechRepublic) };
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
}

ListBox::ListBox(Control *container, const QString &name, bool sorted, int multiSelect)
    : TextControl(container, name, new QListWidget(), kSystemWindow)
    , m_sorted(sorted)
    , m_multiSelect(multiSelect)
{
    setForeColor(kSystemWindowText);
    QListWidget *l = list();
    // multiSelect 1 maps to toggling selection, 2 to extended (Shift/Ctrl) selection, anything
    // else to single selection.
    l->setSelectionMode(multiSelect == 1 ? QAbstractItemView::MultiSelection
            : multiSelect == 2           ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
    // Lets the viewport report mouse moves while no button is pressed.
    l->viewport()->setMouseTracking(true);
    l->resize(120, 97);
    m_clickOnMouse = false;
    // Click comes from the current row changing, not from the mouse, so setListIndex also raises
    // it.
    connect(
        l, &QListWidget::currentRowChanged, this, [this] { emitGuarded("Click", [this] { emit click(); }); });
}

QListWidget *ListBox::list() const
{
    return static_cast<QListWidget *>(widget());
}

void ListBox::addItem(const QString &text, int index)
{
    QListWidget *l = list();
    int at = index;
    // An index outside 0..count appends. Only a negative index uses sorted placement; a too-large
    // index on a sorted list appends without sorting.
    if (at < 0 || at > l->count()) {
        at = l->count();
        if (m_sorted && index < 0) {
            // After the last item that does not sort after the new one.
            int lo = 0, hi = l->count();
            // Finds the first item that sorts after the text, so equal texts keep insertion order:
            // inserting "b" into "a","c" gives lo 1.
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (czechCollator().compare(l->item(mid)->text(), text) <= 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            at = lo;
        }
    }
    auto *item = new QListWidgetItem(text);
    item->setData(kDataRole, qlonglong(0));
    const QSignalBlocker block(l); // inserting never changes the choice the program sees
    const int current = l->currentRow();
    l->insertItem(at, item);
    // Inserting at or before the current row moves it down one, so the same item stays current.
    if (current >= at)
        l->setCurrentRow(current + 1, QItemSelectionModel::NoUpdate);
    m_newIndex = at;
}

bool ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return false;
    delete list()->takeItem(index);
    return true;
}

void ListBox::clear()
{
    list()->clear();
}

int ListBox::listCount() const
{
    return list()->count();
}

QString ListBox::list(int index) const
{
    // A negative index gives an empty string, like any index past the end.
    const QListWidgetItem *item = index >= 0 ? list()->item(index) : nullptr;
    return item ? item->text() : QString();
}

long ListBox::itemData(int index) const
{
    const QListWidgetItem *item = index >= 0 ? list()->item(index) : nullptr;
    return item ? long(item->data(kDataRole).toLongLong()) : 0;
}

bool ListBox::setItemData(int index, long data)
{
    QListWidgetItem *item = index >= 0 ? list()->item(index) : nullptr;
    if (!item)
        return false;
    item->setData(kDataRole, qlonglong(data));
    return true;
}

int ListBox::listIndex() const
{
    return list()->currentRow();
}

bool ListBox::setListIndex(int index)
{
    // Accepts -1 to count-1; -1 clears both the selection and the current row.
    if (index < -1 || index >= listCount())
        return false;
    if (index == -1) {
        list()->clearSelection();
        list()->setCurrentRow(-1);
        return true;
    }
    list()->setCurrentRow(index);
    return true;
}

QString ListBox::text() const
{
    return list(listIndex());
}

bool ListBox::selected(int index) const
{
    const QListWidgetItem *item = index >= 0 ? list()->item(index) : nullptr;
    return item && item->isSelected();
}

bool ListBox::setSelected(int index, bool on)
{
    QListWidgetItem *item = index >= 0 ? list()->item(index) : nullptr;
    if (!item)
        return false;
    // In single selection, selecting an item makes it current and raises Click; deselecting leaves
    // the current row as it is.
    if (m_multiSelect == 0) {
        if (on)
            return setListIndex(index);
        item->setSelected(false);
        return true;
    }
    item->setSelected(on);
    return true;
}

void ListBox::copyFrom(const Control &other)
{
    // Only the base control's properties are copied; the items, sorting and selection mode stay as
    // they are.
    TextControl::copyFrom(other);
}

}
