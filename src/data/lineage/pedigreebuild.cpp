// The graph made from the rows as read: every id and parent id on a node,
// each link that would close a cycle dropped, the nodes in pedigree order and
// the offspring lists in one block.

#include "data/lineage/pedigreebuild.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<quint64> nextSerial{1};

} // namespace

std::shared_ptr<PedigreeGraph> PedigreeGraph::Build::finish()
{
    // Numbers of every id, for the index of nodes by number.
    qint64 lowest = 0, highest = 0;
    std::size_t numbers = 0;
    const auto note = [&](const Key& key) {
        if (key.isText) return;
        if (numbers++ == 0) lowest = highest = key.value;
        lowest = std::min(lowest, key.value);
        highest = std::max(highest, key.value);
    };
    for (const RawRow& row : rows) {
        note(row.id());
        if (const Parent sire = row.sire(); sire.known) note(sire.key);
        if (const Parent dam = row.dam(); dam.known) note(dam.key);
    }
    ids::NumberIndex byNumber;
    byNumber.prepare(lowest, highest, numbers);
    std::vector<int> byText(texts.size(), -1);

    // Provisional numbering: the rows in the order given, then each parent id
    // without a row in the order first met.
    std::vector<Key> keys;
    keys.reserve(rows.size());
    const auto nodeOfKey = [&](const Key& key) { return key.isText ? byText[std::size_t(key.value)] : byNumber.find(key.value); };
    const auto addNode = [&](const Key& key) {
        const int node = static_cast<int>(keys.size());
        if (key.isText) byText[std::size_t(key.value)] = node;
        else byNumber.insert(key.value, node);
        keys.push_back(key);
        return node;
    };
    std::vector<const RawRow*> rowOfNode;
    rowOfNode.reserve(rows.size());
    for (const RawRow& row : rows) {
        if (nodeOfKey(row.id()) >= 0) continue;  // ids are unique in the table; be safe anyway
        addNode(row.id());
        rowOfNode.push_back(&row);
    }
    const std::size_t rowNodes = keys.size();
    std::vector<int> sire(rowNodes, -1);
    std::vector<int> dam(rowNodes, -1);
    const auto nodeOfParent = [&](const Parent& parent) {
        if (!parent.known) return -1;
        const int node = nodeOfKey(parent.key);
        if (node >= 0) return node;
        sire.push_back(-1);
        dam.push_back(-1);
        return addNode(parent.key);
    };
    for (std::size_t node = 0; node < rowNodes; ++node) {
        const int s = nodeOfParent(rowOfNode[node]->sire());
        const int d = nodeOfParent(rowOfNode[node]->dam());
        sire[node] = s;
        dam[node] = d;
    }
    // The rows are all in the links now: their room goes before the graph's is taken.
    std::vector<const RawRow*>().swap(rowOfNode);
    std::vector<RawRow>().swap(rows);

    const auto idText = [&](int node) {
        const Key& key = keys[static_cast<std::size_t>(node)];
        return key.isText ? texts[std::size_t(key.value)] : QString::number(key.value);
    };

    // Depth-first over the parent links: a link to an animal still on the
    // walk's stack closes a cycle and is dropped; the finishing order puts
    // every parent before its offspring.
    const std::size_t n = keys.size();
    std::vector<char> colour(n, 0);  // 0 unseen, 1 on the stack, 2 done
    std::vector<int> order;
    order.reserve(n);
    std::vector<CutLink> cuts;
    struct Frame {
        int node;
        int edge;
    };
    std::vector<Frame> stack;
    for (std::size_t start = 0; start < n; ++start) {
        if (colour[start] != 0) continue;
        colour[start] = 1;
        stack.push_back({static_cast<int>(start), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto node = static_cast<std::size_t>(top.node);
            if (top.edge == 2) {
                colour[node] = 2;
                order.push_back(top.node);
                stack.pop_back();
                continue;
            }
            const bool sireEdge = top.edge == 0;
            ++top.edge;
            int& parent = sireEdge ? sire[node] : dam[node];
            if (parent < 0) continue;
            const auto p = static_cast<std::size_t>(parent);
            if (colour[p] == 1) {
                cuts.push_back({idText(int(node)), idText(parent), sireEdge});
                parent = -1;
            } else if (colour[p] == 0) {
                colour[p] = 1;
                stack.push_back({parent, 0});  // `top` is not used after this
            }
        }
    }

    auto graph = std::make_shared<PedigreeGraph>();
    // Where every parent is a row listed before its offspring (as a file
    // whose parents have the lower ids lists them), the walk keeps the
    // numbering: the links stand as they are, and nothing is renumbered.
    bool kept = true;
    for (std::size_t i = 0; i < n && kept; ++i) kept = order[i] == static_cast<int>(i);
    std::vector<int> renumber;
    if (!kept) {
        renumber.resize(n);
        for (std::size_t i = 0; i < n; ++i) renumber[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    const auto newNode = [&](int old) { return kept || old < 0 ? old : renumber[static_cast<std::size_t>(old)]; };
    graph->numbers_.resize(n);
    graph->textual_.assign(n, 0);
    graph->hasRow_.resize(n);
    if (kept) {
        graph->sire_ = std::move(sire);
        graph->dam_ = std::move(dam);
    } else {
        graph->sire_.resize(n);
        graph->dam_.resize(n);
    }
    for (std::size_t old = 0; old < n; ++old) {
        const auto node = static_cast<std::size_t>(newNode(int(old)));
        graph->numbers_[node] = keys[old].value;
        graph->textual_[node] = keys[old].isText ? 1 : 0;
        graph->hasRow_[node] = old < rowNodes ? 1 : 0;
        if (kept) continue;
        graph->sire_[node] = newNode(sire[old]);
        graph->dam_[node] = newNode(dam[old]);
    }
    if (!kept) byNumber.renumber(newNode);
    graph->byNumber_ = std::move(byNumber);
    graph->texts_ = std::move(texts);
    for (std::size_t text = 0; text < graph->texts_.size(); ++text) {
        if (byText[text] >= 0) graph->textIndex_.insert(graph->texts_[text], newNode(byText[text]));
    }

    // Offspring lists in one block, each list in ascending order.
    graph->childStart_.assign(n + 1, 0);
    for (std::size_t node = 0; node < n; ++node) {
        for (const int parent : {graph->sire_[node], graph->dam_[node]}) {
            if (parent >= 0) ++graph->childStart_[static_cast<std::size_t>(parent) + 1];
        }
        if (graph->sire_[node] >= 0 && graph->sire_[node] == graph->dam_[node])
            --graph->childStart_[static_cast<std::size_t>(graph->sire_[node]) + 1];  // listed once
    }
    for (std::size_t i = 0; i < n; ++i) graph->childStart_[i + 1] += graph->childStart_[i];
    graph->childList_.resize(static_cast<std::size_t>(graph->childStart_[n]));
    std::vector<int> fill(graph->childStart_.begin(), graph->childStart_.end() - 1);
    for (std::size_t node = 0; node < n; ++node) {
        const int s = graph->sire_[node];
        const int d = graph->dam_[node];
        if (s >= 0) graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(s)]++)] = int(node);
        if (d >= 0 && d != s)
            graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(d)]++)] = int(node);
    }

    graph->cuts_ = std::move(cuts);
    graph->serial_ = nextSerial.fetch_add(1);
    return graph;
}
