// struct: binary records from and to Lua values.

#include <algorithm>
#include <bit>

#include "engine/script/modules/Modules.h"

namespace Morvex::Lua {
namespace {

// One value or gap of a record, as Format::Next reads it from the format. Pack, Unpack and Size
// each walk the same items, which keeps their layouts alike.
struct Item {
    enum class Kind { Signed, Unsigned, Float, Double, Padding, Characters, ZeroEnded };

    Kind kind;
    size_t size;  // 0 where the data decides
};

/// Walks a format, taking in the options between its items.
class Format {
public:
    explicit Format(std::string_view text) : _rest(text) {}

    // Options change the state for the items after them and yield nothing themselves, so the loop
    // runs on until a letter gives an item. The end of the format gives nullopt.
    std::optional<Item> Next() {
        using enum Item::Kind;
        while (!_rest.empty()) {
            const char letter = _rest.front();
            _rest.remove_prefix(1);
            switch (letter) {
                case ' ': break;
                case '<':
                case '=': _bigEndian = false; break;
                case '>': _bigEndian = true; break;
                case '!': _alignment = ReadAlignment(); break;
                case 'b': return Item{Signed, 1};
                case 'B': return Item{Unsigned, 1};
                case 'h': return Item{Signed, 2};
                case 'H': return Item{Unsigned, 2};
                case 'l': return Item{Signed, 8};
                case 'L':
                case 'T': return Item{Unsigned, 8};
                case 'i': return Item{Signed, ReadIntegerSize()};
                case 'I': return Item{Unsigned, ReadIntegerSize()};
                case 'f': return Item{Float, 4};
                case 'd': return Item{Double, 8};
                case 'x': return Item{Padding, 1};
                // A bare 'c' is one character, while "c0" gives size 0, which leaves the length to
                // the data.
                case 'c': return Item{Characters, ReadCount(1)};
                case 's': return Item{ZeroEnded, 0};
                default: throw Error("struct: unknown format letter '{}'", letter);
            }
        }
        return std::nullopt;
    }

    // Aligns an item to its own size or to the '!' option, whichever is smaller. A 4-byte item at
    // offset 5 under "!8" gets (4 - 5 % 4) % 4 = 3 bytes and starts at 8. The early return also
    // keeps a size of 0 out of the modulo.
    size_t PaddingBefore(Item item, size_t offset) const {
        if (item.kind == Item::Kind::Characters || item.size == 0) return 0;
        const size_t alignment = std::min(item.size, _alignment);
        return (alignment - offset % alignment) % alignment;
    }

    // Writes the low `size` bytes and drops the higher ones. 0x0102 in two bytes becomes 01 02 in
    // big-endian order and 02 01 otherwise.
    void Append(std::string& data, uint64_t bits, size_t size) const {
        for (size_t i = 0; i < size; ++i) data += static_cast<char>(bits >> 8 * (_bigEndian ? size - 1 - i : i));
    }

    // The reverse of Append: it starts at the most significant byte, which is the last one unless
    // the order is big-endian. It takes at most 8 bytes, and the bits above them stay 0.
    uint64_t Load(std::string_view data) const {
        uint64_t bits = 0;
        for (size_t i = 0; i < data.size(); ++i) {
            bits = bits << 8 | static_cast<uint8_t>(data[_bigEndian ? i : data.size() - 1 - i]);
        }
        return bits;
    }

private:
    // Tells no digits, which give `otherwise`, from a written 0. The limit is checked after each
    // digit, so the count cannot overflow however long the number is.
    size_t ReadCount(size_t otherwise) {
        std::optional<size_t> count;
        for (; !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; _rest.remove_prefix(1)) {
            count = count.value_or(0) * 10 + (_rest.front() - '0');
            if (count > INT32_MAX) throw Error("struct: a size in the format is too large");
        }
        return count.value_or(otherwise);
    }

    // The range matters beyond the check itself: the bits travel in a uint64_t, and Unpack shifts
    // by 64 - 8 * size, which has to stay below 64.
    size_t ReadIntegerSize() {
        const size_t size = ReadCount(4);
        if (size < 1 || size > 8) throw Error("struct: an integer has 1 to 8 bytes, not {}", size);
        return size;
    }

    size_t ReadAlignment() {
        const size_t alignment = ReadCount(8);
        // This turns down 0 as well, which has no bit set and would end up as a divisor in
        // PaddingBefore.
        if (!std::has_single_bit(alignment)) throw Error("struct: the alignment {} is no power of 2", alignment);
        return alignment;
    }

    // A view of the Lua string and not a copy, so the format argument has to stay on the stack
    // while items are read.
    std::string_view _rest;
    // At 1 no item gets padding, so records are packed tightly until a '!' appears.
    size_t _alignment = 1;
    bool _bigEndian = false;
};

/// Either sign is taken for either kind of integer, and cut to its size.
uint64_t ReadBits(lua_State* L, int index) {
    // Negative numbers go through int64_t and keep their two's complement bits, so -1 packed into
    // one byte is FF. The others go through uint64_t, which reaches twice as high.
    return lua_tonumber(L, index) < 0 ? Read<int64_t>(L, index) : Read<uint64_t>(L, index);
}

int Pack(lua_State* L) {
    Format format(Read<std::string_view>(L, 1));
    std::string data;
    // The format is argument 1, and the index moves on only for items that take a value, so an 'x'
    // uses up no argument.
    int index = 1;
    while (const auto item = format.Next()) {
        data.append(format.PaddingBefore(*item, data.size()), '\0');
        switch (item->kind) {
            case Item::Kind::Signed:
            case Item::Kind::Unsigned: format.Append(data, ReadBits(L, ++index), item->size); break;
            case Item::Kind::Float: format.Append(data, std::bit_cast<uint32_t>(Read<float>(L, ++index)), 4); break;
            case Item::Kind::Double: format.Append(data, std::bit_cast<uint64_t>(Read<double>(L, ++index)), 8); break;
            case Item::Kind::Padding: data += '\0'; break;
            case Item::Kind::ZeroEnded: data.append(Read<std::string_view>(L, ++index)).push_back('\0'); break;
            case Item::Kind::Characters: {
                const auto text = Read<std::string_view>(L, ++index);
                if (text.size() < item->size) throw Error("struct: a string is shorter than {} bytes", item->size);
                // A longer string is cut to the size, and "c0" takes all of it without writing its
                // length.
                data += text.substr(0, item->size > 0 ? item->size : text.size());
            }
        }
    }
    Push(L, data);
    return 1;
}

/// The size of a "c0", which the number unpacked just before it gives. That number is no result itself.
size_t TakeLength(lua_State* L, int firstResult) {
    if (lua_gettop(L) < firstResult || lua_type(L, -1) != LUA_TNUMBER)
        throw Error("struct: 'c0' needs a size before it");
    const size_t length = Read<uint32_t>(L, lua_gettop(L));
    lua_pop(L, 1);
    return length;
}

int Unpack(lua_State* L) {
    constexpr int kFirstResult = 4;
    // An absent position becomes nil, and the results start right above the three arguments, which
    // lets TakeLength tell them apart.
    lua_settop(L, kFirstResult - 1);
    Format format(Read<std::string_view>(L, 1));
    const auto data = Read<std::string_view>(L, 2);
    const int position = Read<std::optional<int>>(L, 3).value_or(1);
    // One past the last byte is allowed, so a script can go on from the position that an earlier
    // call returned at the end of the data.
    if (position < 1 || position > std::ssize(data) + 1)
        throw Error("struct: position {} is outside the data", position);

    size_t offset = position - 1;
    const auto take = [&](size_t size) {
        // The offset never passes the end, so the subtraction cannot wrap, and no sum of offset
        // and size can overflow here.
        if (size > data.size() - offset) throw Error("struct: the data is too short");
        offset += size;
        return data.substr(offset - size, size);
    };
    while (const auto item = format.Next()) {
        luaL_checkstack(L, 2, "too many results");
        // The padding depends on the offset from the start of the data, not from the position
        // argument.
        take(format.PaddingBefore(*item, offset));
        switch (item->kind) {
            case Item::Kind::Signed: {
                const size_t unused = 64 - 8 * item->size;
                // Moves the sign bit of the item to the top and shifts back, which copies it down:
                // one byte FF becomes -1, with 56 unused bits.
                Push(L, static_cast<int64_t>(format.Load(take(item->size)) << unused) >> unused);
                break;
            }
            case Item::Kind::Unsigned: Push(L, format.Load(take(item->size))); break;
            case Item::Kind::Float: Push(L, std::bit_cast<float>(static_cast<uint32_t>(format.Load(take(4))))); break;
            case Item::Kind::Double: Push(L, std::bit_cast<double>(format.Load(take(8)))); break;
            case Item::Kind::Padding: take(1); break;
            case Item::Kind::Characters:
                Push(L, take(item->size > 0 ? item->size : TakeLength(L, kFirstResult)));
                break;
            // Without a zero, find gives npos, which is more than any data holds, so take throws.
            // The second take skips the zero, which is not part of the result.
            case Item::Kind::ZeroEnded: Push(L, take(data.substr(offset).find('\0'))); take(1);
        }
    }
    Push(L, offset + 1);
    return lua_gettop(L) - kFirstResult + 1;
}

// Adds the padding between items but none after the last: "!4Bi" has 1 byte, 3 of padding and 4
// more, which makes 8.
int Size(lua_State* L) {
    Format format(Read<std::string_view>(L, 1));
    size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0) throw Error("struct: 's' and 'c0' have no fixed size");
        size += format.PaddingBefore(*item, size) + item->size;
    }
    Push(L, size);
    return 1;
}

}  // namespace

int OpenStruct(lua_State* L) {
    constexpr luaL_Reg kFunctions[] = {
        {"pack", Protected<Pack>}, {"unpack", Protected<Unpack>}, {"size", Protected<Size>}, {}};
    luaL_register(L, "struct", kFunctions);
    return 1;
}

}  // namespace Morvex::Lua
