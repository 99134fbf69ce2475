// lsqlite3: SQLite databases. Operations answer with SQLite's result codes; row iterators raise.

#include <sqlite3.h>

#include <set>

#include "engine/script/modules/Modules.h"

namespace Morvex::Lua {
namespace {

/// Shared by a database and its statements, whichever is collected first.
struct Connection {
    ~Connection() { Close(); }

    // Finalizes the statements first, because sqlite3_close answers SQLITE_BUSY and leaves the
    // database open while any remain. The exchanges leave null behind, so a second call does
    // nothing and answers SQLITE_OK.
    int Close() {
        for (sqlite3_stmt** statement : statements) sqlite3_finalize(std::exchange(*statement, nullptr));
        return sqlite3_close(std::exchange(handle, nullptr));
    }

    sqlite3* handle = nullptr;
    // Holds the addresses of the handle members rather than the handles, so that Close can null
    // them inside the Statement objects, which then count as finalized. A Statement has to stay at
    // one address while it is listed.
    std::set<sqlite3_stmt**> statements;
};

struct Database {
    static constexpr const char* kName = "lsqlite3 database";

    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
};

struct Statement {
    static constexpr const char* kName = "lsqlite3 statement";

    explicit Statement(std::shared_ptr<Connection> owner) : connection(std::move(owner)) {
        connection->statements.insert(&handle);
    }
    // The address leaves the list before the shared pointer goes. If this was the last owner,
    // ~Connection then runs Close over a list that no longer names this object.
    ~Statement() {
        Finalize();
        connection->statements.erase(&handle);
    }

    // Overwrites the handle without finalizing an earlier one, so a reused Statement needs
    // Finalize first. SQLite leaves null there on an error, and also for SQL that holds only
    // blanks or comments.
    int Prepare(const char* sql, const char** rest = nullptr) {
        return sqlite3_prepare_v2(connection->handle, sql, -1, &handle, rest);
    }
    // Answers with the error of the last step if that step failed, and with SQLITE_OK for a null
    // handle.
    int Finalize() { return sqlite3_finalize(std::exchange(handle, nullptr)); }

    std::shared_ptr<Connection> connection;
    sqlite3_stmt* handle = nullptr;
};

// luaL_error does not return, so callers get an open handle. The reference points into the
// userdata at index 1, which has to stay on the stack meanwhile.
const std::shared_ptr<Connection>& OpenConnection(lua_State* L) {
    const auto& connection = Userdata<Database>::Check(L, 1).connection;
    if (!connection->handle) luaL_error(L, "the database is closed");
    return connection;
}

sqlite3_stmt* OpenStatement(lua_State* L) {
    sqlite3_stmt* handle = Userdata<Statement>::Check(L, 1).handle;
    if (!handle) luaL_error(L, "the statement is finalized");
    return handle;
}

template <class T>
int Answer(lua_State* L, const T& value) {
    Push(L, value);
    return 1;
}

// Lua takes the top three values as results, so a userdata that the caller pushed earlier may stay
// below them.
int Refuse(lua_State* L, int code, sqlite3* database) {
    lua_pushnil(L);
    Push(L, code);
    Push(L, sqlite3_errmsg(database));
    return 3;
}

void PushColumn(lua_State* L, sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return lua_pushnil(L);
        case SQLITE_INTEGER: return Push(L, sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return Push(L, sqlite3_column_double(statement, column));
    }
    // Text and blobs both get here and become strings of bytes, with any zeros inside kept. The
    // pointer is fetched before the length, since fetching it may convert the value and change its
    // size.
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    Push(L, ByteSpan(bytes, sqlite3_column_bytes(statement, column)));
}

enum class Row { List, Named, Unpacked, Names };

// Returns the number of Lua results: for three columns, Unpacked leaves three values and the other
// shapes leave one table.
int PushRow(lua_State* L, sqlite3_stmt* statement, Row shape) {
    const int columns = sqlite3_column_count(statement);
    luaL_checkstack(L, columns + 3, "too many columns");
    if (shape != Row::Unpacked) lua_newtable(L);
    for (int column = 0; column < columns; ++column) {
        const char* name = sqlite3_column_name(statement, column);
        shape == Row::Names ? lua_pushstring(L, name) : PushColumn(L, statement, column);
        // Of two columns with the same name the later one wins. An SQL NULL is nil, so its key is
        // absent from the table.
        if (shape == Row::Named) lua_setfield(L, -2, name);
        if (shape == Row::List || shape == Row::Names) lua_rawseti(L, -2, column + 1);
    }
    return shape == Row::Unpacked ? columns : 1;
}

int BindValue(lua_State* L, sqlite3_stmt* statement, int parameter, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return sqlite3_bind_null(statement, parameter);
        case LUA_TBOOLEAN: return sqlite3_bind_int(statement, parameter, lua_toboolean(L, index));
        case LUA_TNUMBER: {
            const double number = lua_tonumber(L, index);
            // A whole number is bound as an integer, so 3 goes in as 3 and 2.5 as a double. The
            // limits keep the cast defined: 1e300 is whole too, but does not fit int64_t and stays
            // a double.
            const bool whole = Detail::IsWholeNumber(L, index) && number > -0x1p63 && number < 0x1p63;
            return whole ? sqlite3_bind_int64(statement, parameter, static_cast<int64_t>(number))
                         : sqlite3_bind_double(statement, parameter, number);
        }
    }
    const auto text = Read<std::string_view>(L, index);
    // SQLITE_TRANSIENT makes SQLite copy the text at once, since Lua may collect the string before
    // the statement runs.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// One step of a `for` loop. A statement that the loop itself prepared is finalized at its end, another one reset.
template <Row kShape, bool kOwned>
int NextRow(lua_State* L) {
    sqlite3_stmt* handle = OpenStatement(L);
    const int code = sqlite3_step(handle);
    if (code == SQLITE_ROW) return PushRow(L, handle, kShape);
    // Copied first, because finalizing or resetting may replace the message, and finalizing also
    // ends the handle it is reached through.
    const std::string message = sqlite3_errmsg(sqlite3_db_handle(handle));
    kOwned ? Userdata<Statement>::Check(L, 1).Finalize() : sqlite3_reset(handle);
    return code == SQLITE_DONE ? 0 : luaL_error(L, "%s", message.c_str());
}

int OpenPath(lua_State* L, const char* path, int flags) {
    // The userdata exists before the database is opened, so its collection also closes the handle
    // that SQLite usually hands out when opening fails. Refuse reads the message from that handle.
    Connection& connection = *Userdata<Database>::Push(L).connection;
    const int code = sqlite3_open_v2(path, &connection.handle, flags, nullptr);
    return code == SQLITE_OK ? 1 : Refuse(L, code, connection.handle);
}

constexpr int kDefaultFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// Flags from the script replace the default ones instead of adding to them, so OPEN_READONLY alone
// creates no file.
int Open(lua_State* L) { return OpenPath(L, luaL_checkstring(L, 1), luaL_optint(L, 2, kDefaultFlags)); }
int OpenMemory(lua_State* L) { return OpenPath(L, ":memory:", kDefaultFlags); }

/// Calls the row function of `exec` with (user value, columns, values, names). True when that asks to stop.
bool ReportRow(lua_State* L, sqlite3_stmt* statement) {
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    Push(L, sqlite3_column_count(statement));
    PushRow(L, statement, Row::List);
    PushRow(L, statement, Row::Names);
    lua_call(L, 4, 1);
    // What does not convert to a number reads as 0, so nil, false and even true let the rows go
    // on, while 1 stops them.
    const bool stop = lua_tonumber(L, -1) != 0;
    lua_pop(L, 1);
    return stop;
}

// Runs the statements in the text one by one, each prepared from where the one before it ended.
// Two statements joined by a semicolon take two rounds, and the first error ends the loop and
// becomes the answer.
int Exec(lua_State* L) {
    // Absent arguments become nil, so the function and the user value are at 3 and 4 for ReportRow
    // however many were passed.
    lua_settop(L, 4);
    Statement statement(OpenConnection(L));
    int code = SQLITE_OK;
    for (const char* sql = luaL_checkstring(L, 2); code == SQLITE_OK && *sql;) {
        code = statement.Prepare(sql, &sql);
        // Without a handle there was either an error, which ends the loop through `code`, or a
        // stretch of blanks and comments, which is passed over.
        if (!statement.handle) continue;
        while (sqlite3_step(statement.handle) == SQLITE_ROW) {
            // The row function may also have closed the database.
            if (!lua_isnil(L, 3) && (ReportRow(L, statement.handle) || !statement.handle))
                return Answer(L, SQLITE_ABORT);
        }
        // Stepping ends on SQLITE_DONE and on errors alike. Finalize tells them apart, giving
        // SQLITE_OK or the error of the step.
        code = statement.Finalize();
    }
    return Answer(L, code);
}

int Prepare(lua_State* L) {
    const char* sql = luaL_checkstring(L, 2);
    Statement& statement = Userdata<Statement>::Push(L, OpenConnection(L));
    const int code = statement.Prepare(sql);
    return code == SQLITE_OK ? 1 : Refuse(L, code, statement.connection->handle);
}

template <Row kShape>
int QueryRows(lua_State* L) {
    // Any count but 1 comes from Refuse, which leaves the message on top.
    if (Prepare(L) != 1) return luaL_error(L, "%s", lua_tostring(L, -1));
    lua_pushcfunction(L, (NextRow<kShape, true>));
    // Puts the function below the statement, the order in which a `for` loop takes its iterator
    // and state. The loop then hands the statement to NextRow as argument 1.
    lua_insert(L, -2);
    return 2;
}

// Goes on from where the statement stands, as nothing resets it beforehand. The reset at the end
// keeps the bound values, so the statement can run again.
template <Row kShape>
int StatementRows(lua_State* L) {
    OpenStatement(L);
    lua_pushcfunction(L, (NextRow<kShape, false>));
    lua_pushvalue(L, 1);
    return 2;
}

template <auto kFunction>
int AskDatabase(lua_State* L) {
    return Answer(L, kFunction(OpenConnection(L)->handle));
}

template <auto kFunction>
int AskStatement(lua_State* L) {
    return Answer(L, kFunction(OpenStatement(L)));
}

template <Row kShape>
int GetRow(lua_State* L) {
    return PushRow(L, OpenStatement(L), kShape);
}

int GetValue(lua_State* L) {
    sqlite3_stmt* statement = OpenStatement(L);
    const int column = luaL_checkint(L, 2);
    // Columns count from 0 here, unlike the places in the list that get_values gives. With two
    // columns, 0 and 1 pass.
    luaL_argcheck(L, column >= 0 && column < sqlite3_column_count(statement), 2, "no such column");
    PushColumn(L, statement, column);
    return 1;
}

// Parameters count from 1. An absent third argument binds NULL, just as nil does.
int Bind(lua_State* L) { return Answer(L, BindValue(L, OpenStatement(L), luaL_checkint(L, 2), 3)); }

int BindBlob(lua_State* L) {
    const auto bytes = Read<ByteSpan>(L, 3);
    return Answer(
        L, sqlite3_bind_blob64(OpenStatement(L), luaL_checkint(L, 2), bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

int BindValues(lua_State* L) {
    sqlite3_stmt* statement = OpenStatement(L);
    const int count = sqlite3_bind_parameter_count(statement);
    // The value of parameter i is at index i + 1, after the statement. A NULL at the end has to be
    // passed as nil, since leaving it out makes the count differ.
    if (lua_gettop(L) - 1 != count) throw Error("the statement takes {} values, got {}", count, lua_gettop(L) - 1);
    int code = SQLITE_OK;
    for (int i = 1; i <= count && code == SQLITE_OK; ++i) code = BindValue(L, statement, i, i + 1);
    return Answer(L, code);
}

// A parameter whose key is absent from the table is bound to NULL, and keys that the statement
// does not use are ignored.
int BindNames(lua_State* L) {
    sqlite3_stmt* statement = OpenStatement(L);
    luaL_checktype(L, 2, LUA_TTABLE);
    int code = SQLITE_OK;
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement) && code == SQLITE_OK; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        // Skips the leading mark, so ":id", "@id" and "$id" all look up "id". A plain "?" and a
        // numbered "?3" look up their number instead.
        name && *name != '?' ? Push(L, name + 1) : Push(L, i);
        lua_rawget(L, 2);
        code = BindValue(L, statement, i, lua_gettop(L));
        lua_pop(L, 1);
    }
    return Answer(L, code);
}

// The close and isopen entries go past OpenConnection, since they have to answer for a closed
// database too, where the other methods raise.
constexpr luaL_Reg kDatabaseMethods[] = {
    {"close", [](lua_State* L) { return Answer(L, Userdata<Database>::Check(L, 1).connection->Close()); }},
    {"isopen", [](lua_State* L) { return Answer(L, Userdata<Database>::Check(L, 1).connection->handle != nullptr); }},
    {"exec", Exec},
    {"execute", Exec},
    {"prepare", Prepare},
    {"rows", QueryRows<Row::List>},
    {"nrows", QueryRows<Row::Named>},
    {"urows", QueryRows<Row::Unpacked>},
    {"errcode", AskDatabase<sqlite3_errcode>},
    {"errmsg", AskDatabase<sqlite3_errmsg>},
    {"changes", AskDatabase<sqlite3_changes>},
    {"total_changes", AskDatabase<sqlite3_total_changes>},
    {"last_insert_rowid", AskDatabase<sqlite3_last_insert_rowid>},
    {}};

// Finalizing goes past OpenStatement, so doing it twice answers SQLITE_OK instead of raising.
constexpr luaL_Reg kStatementMethods[] = {
    {"finalize", [](lua_State* L) { return Answer(L, Userdata<Statement>::Check(L, 1).Finalize()); }},
    {"bind", Protected<Bind>},
    {"bind_blob", Protected<BindBlob>},
    {"bind_values", Protected<BindValues>},
    {"bind_names", Protected<BindNames>},
    {"step", AskStatement<sqlite3_step>},
    {"reset", AskStatement<sqlite3_reset>},
    {"columns", AskStatement<sqlite3_column_count>},
    {"get_value", GetValue},
    {"get_values", GetRow<Row::List>},
    {"get_named_values", GetRow<Row::Named>},
    {"get_uvalues", GetRow<Row::Unpacked>},
    {"get_names", GetRow<Row::Names>},
    {"rows", StatementRows<Row::List>},
    {"nrows", StatementRows<Row::Named>},
    {"urows", StatementRows<Row::Unpacked>},
    {}};

constexpr std::pair<const char*, int> kConstants[] = {{"OK", SQLITE_OK},
                                                      {"ERROR", SQLITE_ERROR},
                                                      {"ABORT", SQLITE_ABORT},
                                                      {"BUSY", SQLITE_BUSY},
                                                      {"READONLY", SQLITE_READONLY},
                                                      {"CORRUPT", SQLITE_CORRUPT},
                                                      {"FULL", SQLITE_FULL},
                                                      {"CANTOPEN", SQLITE_CANTOPEN},
                                                      {"CONSTRAINT", SQLITE_CONSTRAINT},
                                                      {"MISUSE", SQLITE_MISUSE},
                                                      {"RANGE", SQLITE_RANGE},
                                                      {"NOTADB", SQLITE_NOTADB},
                                                      {"ROW", SQLITE_ROW},
                                                      {"DONE", SQLITE_DONE},
                                                      {"OPEN_READONLY", SQLITE_OPEN_READONLY},
                                                      {"OPEN_READWRITE", SQLITE_OPEN_READWRITE},
                                                      {"OPEN_CREATE", SQLITE_OPEN_CREATE}};

}  // namespace

int OpenSqlite(lua_State* L) {
    Userdata<Database>::Register(L, kDatabaseMethods);
    Userdata<Statement>::Register(L, kStatementMethods);

    constexpr luaL_Reg kFunctions[] = {{"open", Open},
                                       {"open_memory", OpenMemory},
                                       {"version", [](lua_State* L) { return Answer(L, sqlite3_libversion()); }},
                                       {}};
    // Leaves the module table on top of the stack, where the loop adds the constants and from
    // where it is returned.
    luaL_register(L, "lsqlite3", kFunctions);
    for (const auto& [name, value] : kConstants) {
        Push(L, value);
        lua_setfield(L, -2, name);
    }
    return 1;
}

}  // namespace Morvex::Lua
