#include "data/lineage/coiwriter.h"

#include "data/db/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>

// What the registered functions read; the registration owns it and frees it
// when the functions are removed (or the connection closes).
struct CoiWriterState {
    std::span<const CoiWriter::Value> values;
    std::size_t last = 0;  // the value found last
    qint64 written = 0;
};

namespace {

constexpr const char* valueFunction = "ostrevane_run_coi";
constexpr const char* differsFunction = "ostrevane_run_coi_differs";

const CoiWriter::Value* valueOf(CoiWriterState& state, sqlite3_value* idValue)
{
    if (sqlite3_value_type(idValue) != SQLITE_INTEGER) return nullptr;
    const qint64 id = sqlite3_value_int64(idValue);
    const std::span<const CoiWriter::Value> values = state.values;
    // A walk over the table asks for the ids in order: the last one again
    // (the write after the comparison) or the next.
    for (std::size_t at = state.last; at < values.size() && at <= state.last + 1; ++at)
        if (values[at].id == id) {
            state.last = at;
            return &values[at];
        }
    const auto found = std::lower_bound(values.begin(), values.end(), id,
                                        [](const CoiWriter::Value& value, qint64 key) { return value.id < key; });
    if (found == values.end() || found->id != id) return nullptr;
    state.last = static_cast<std::size_t>(found - values.begin());
    return &*found;
}

// ostrevane_run_coi(id): the run's text for the row, NULL for a row it has none for.
void runValue(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto& state = *static_cast<CoiWriterState*>(sqlite3_user_data(context));
    const CoiWriter::Value* value = valueOf(state, arguments[0]);
    if (!value) {
        sqlite3_result_null(context);
        return;
    }
    ++state.written;
    // The run's texts outlive the writer and its statements.
    sqlite3_result_text(context, value->text.data(), int(value->text.size()), SQLITE_STATIC);
}

// ostrevane_run_coi_differs(id, coi): whether the run has a text for the row
// other than the stored one, its bytes compared as the run's read compares them.
void runDiffers(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto& state = *static_cast<CoiWriterState*>(sqlite3_user_data(context));
    const CoiWriter::Value* value = valueOf(state, arguments[0]);
    bool differs = false;
    if (value) {
        sqlite3_value* stored = arguments[1];
        const void* bytes = sqlite3_value_type(stored) == SQLITE_BLOB
                                ? sqlite3_value_blob(stored)
                                : static_cast<const void*>(sqlite3_value_text(stored));
        const qsizetype size = bytes ? sqlite3_value_bytes(stored) : 0;
        differs = size != value->text.size() || std::memcmp(bytes, value->text.data(), std::size_t(size)) != 0;
    }
    sqlite3_result_int(context, differs ? 1 : 0);
}

void freeState(void* state) { delete static_cast<CoiWriterState*>(state); }

} // namespace

CoiWriter::CoiWriter(db::Connection& connection, std::span<const Value> values)
    : connection_(connection), values_(values)
{
    sqlite3* handle = connection.handle();
    if (!handle) return;
    auto state = std::make_unique<CoiWriterState>();
    state->values = values;
    CoiWriterState* shared = state.get();
    // SQLite frees the state, also when this registration fails.
    int rc = sqlite3_create_function_v2(handle, valueFunction, 1, SQLITE_UTF8, state.release(), runValue, nullptr,
                                        nullptr, freeState);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, differsFunction, 2, SQLITE_UTF8, shared, runDiffers, nullptr, nullptr,
                                        nullptr);
    connection.noteResult(rc);
    state_ = shared;
    handle_ = handle;
    if (rc != SQLITE_OK) {
        sqlite3_create_function_v2(handle, valueFunction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        state_ = nullptr;
    }
}

CoiWriter::~CoiWriter()
{
    // The statements go before the functions they call.
    walk_ = db::Statement();
    single_ = db::Statement();
    // A connection closed meanwhile has freed the state with its functions.
    sqlite3* handle = connection_.handle();
    if (!state_ || handle != handle_) return;
    // Should a removal be refused, the functions left behind find no values.
    state_->values = {};
    sqlite3_create_function_v2(handle, differsFunction, 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, valueFunction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

db::Statement& CoiWriter::statement(db::Statement& held, const char* condition)
{
    if (!held.isValid())
        held = connection_.prepare(QStringLiteral("UPDATE tree SET coi = %1(id) WHERE %2 AND %3(id, coi)")
                                       .arg(QLatin1String(valueFunction), QLatin1String(condition),
                                            QLatin1String(differsFunction)));
    return held;
}

bool CoiWriter::write(std::size_t from, std::size_t to)
{
    if (!state_ || connection_.handle() != handle_) return false;
    to = std::min(to, values_.size());
    if (from >= to) return true;
    // A row takes about a page: a stretch whose ids lie far apart is cheaper
    // found row by row than walked whole.
    constexpr qint64 rowsWalkedPerValue = 4;
    const bool walk = values_[to - 1].id - values_[from].id < rowsWalkedPerValue * qint64(to - from);
    if (walk) {
        db::Statement& update = statement(walk_, "id BETWEEN ? AND ?");
        const bool done = update.isValid() && update.bind(1, values_[from].id) && update.bind(2, values_[to - 1].id)
                          && update.step() == db::Statement::Step::Done;
        update.reset();
        return done;
    }
    db::Statement& update = statement(single_, "id = ?");
    if (!update.isValid()) return false;
    for (std::size_t at = from; at < to; ++at) {
        // The refusal's message stays the connection's last error.
        const bool done = update.bind(1, values_[at].id) && update.step() == db::Statement::Step::Done;
        update.reset();
        if (!done) return false;
    }
    return true;
}

qint64 CoiWriter::rowsWritten() const
{
    return state_ && connection_.handle() == handle_ ? state_->written : 0;
}
