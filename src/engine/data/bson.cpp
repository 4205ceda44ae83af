/*
 * Translates Json trees to BSON bytes and back with libbson. Writing recurses between Encode,
 * which walks a container, and Append, which writes one value; reading recurses in the same way
 * between Decode and DecodeValue. Failures surface as JsonError, and on writing each level adds
 * the name of its member. Some BSON types have no counterpart and come back changed.
 */
#include "engine/data/bson.h"

#include <bson/bson.h>

#include "engine/base/utf8.h"

namespace quoffles {
namespace {

// Ties the library's buffer to a scope, so that it is freed when a JsonError passes through. A
// copy would free the same buffer twice.
struct Document {
    Document() { bson_init(&bson); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() { bson_destroy(&bson); }

    bson_t bson;
};

const std::uint8_t* Unsigned(ByteView bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

ByteView View(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

void Encode(const Json& container, bson_t* document);

bool AppendBinary(bson_t* document, const char* key, bson_subtype_t subtype, const Bytes& bytes) {
    return BSON_APPEND_BINARY(document, key, subtype, Unsigned(bytes),
                              static_cast<std::uint32_t>(bytes.size()));
}

// Returns false when the library refuses the value; Encode turns that into an error.
bool Append(bson_t* document, const char* key, const Json& value) {
    switch (value.GetType()) {
        case Json::Type::Null:
            return BSON_APPEND_NULL(document, key);
        case Json::Type::Bool:
            return BSON_APPEND_BOOL(document, key, value.AsBool());
        case Json::Type::Integer:
            return value.IsWideInteger() ? BSON_APPEND_INT64(document, key, value.AsInt64())
                                         : BSON_APPEND_INT32(document, key, value.AsInt());
        case Json::Type::Real:
            return BSON_APPEND_DOUBLE(document, key, value.AsDouble());
        case Json::Type::Text: {
            // BSON strings must be UTF-8. The length is passed explicitly, so a zero byte inside
            // the text does not cut it short, while -1 has the key measured up to its terminator.
            const std::string text = RepairUtf8(value.AsText());
            return bson_append_utf8(document, key, -1, text.data(), static_cast<int>(text.size()));
        }
        case Json::Type::Array:
        case Json::Type::Object: {
            // A nested container is built in a document of its own and then copied into the
            // parent, so `inner` can be freed at the end of this block.
            Document inner;
            Encode(value, &inner.bson);
            return value.IsArray() ? BSON_APPEND_ARRAY(document, key, &inner.bson)
                                   : BSON_APPEND_DOCUMENT(document, key, &inner.bson);
        }
        case Json::Type::Blob:
            return AppendBinary(document, key, BSON_SUBTYPE_BINARY, value.AsBlob().bytes);
        case Json::Type::Guid:
            return AppendBinary(document, key, BSON_SUBTYPE_UUID, value.AsGuid().ToStorage());
        case Json::Type::Timestamp:
            return BSON_APPEND_DATE_TIME(document, key, value.AsTimestamp().milliseconds);
    }
    return false;
}

void Encode(const Json& container, bson_t* document) {
    const auto add = [&](const std::string& name, const Json& value) {
        try {
            // Keys are passed as C strings, so a name with a zero byte inside would be silently
            // shortened.
            if (name.find('\0') != std::string::npos || !Append(document, name.c_str(), value)) {
                throw JsonError("the member cannot be written as BSON");
            }
        } catch (const JsonError& error) {
            // Also catches the error thrown just above. As it unwinds, each enclosing container
            // adds its own member name: for a fault in b inside a, first b, then a.
            throw error.InMember(name);
        }
    };
    if (container.IsArray()) {
        // A BSON array is a document whose keys are the decimal indices "0", "1", "2" and so on.
        for (int index = 0; const Json& element : container.AsArray()) add(std::to_string(index++), element);
    } else {
        for (const auto& [name, value] : container.AsObject()) add(name, value);
    }
}

Json Decode(ByteView bytes, Json container, int depth);

Json DecodeBinary(bson_subtype_t subtype, ByteView bytes) {
    const bool isId = subtype == BSON_SUBTYPE_UUID || subtype == BSON_SUBTYPE_UUID_DEPRECATED;
    // Both UUID subtypes become a Guid, which is written back with the current one. An id of any
    // other size stays a blob.
    if (isId && bytes.size() == Guid::kSize) return Guid::FromStorage(bytes);
    // The subtype is not kept: writing the blob again marks it as generic binary.
    return Blob{Bytes(bytes)};
}

Json DecodeValue(const bson_value_t& element, int depth) {
    const auto& value = element.value;
    switch (element.value_type) {
        case BSON_TYPE_BOOL:
            return value.v_bool;
        case BSON_TYPE_INT32:
            return value.v_int32;
        case BSON_TYPE_INT64:
            return value.v_int64;
        case BSON_TYPE_DOUBLE:
            return value.v_double;
        case BSON_TYPE_UTF8:
            // Stored strings may hold ill-formed UTF-8, so they are repaired on the way in as
            // well.
            return RepairUtf8({value.v_utf8.str, value.v_utf8.len});
        case BSON_TYPE_ARRAY:
            // The view points into the parent's bytes; the nested document is not copied before it
            // is decoded.
            return Decode(View(value.v_doc.data, value.v_doc.data_len), Json::Array(), depth + 1);
        case BSON_TYPE_DOCUMENT:
            return Decode(View(value.v_doc.data, value.v_doc.data_len), Json::Object(), depth + 1);
        case BSON_TYPE_BINARY:
            return DecodeBinary(value.v_binary.subtype, View(value.v_binary.data, value.v_binary.data_len));
        case BSON_TYPE_OID:
            // An object id becomes a blob of its 12 bytes, and is written back as binary rather
            // than as an id.
            return Blob{Bytes(View(value.v_oid.bytes, sizeof value.v_oid.bytes))};
        case BSON_TYPE_DATE_TIME:
            return Timestamp{value.v_datetime};
        default:
            // BSON null ends here, and so does every type without a case above, such as a regular
            // expression.
            return nullptr;
    }
}

/// Fills `container`, an empty array or object, with the elements of a document.
Json Decode(ByteView bytes, Json container, int depth) {
    constexpr const char* kMalformed = "the BSON document is malformed";
    // Bounds the recursion before anything is read. The outermost document has depth 0, so
    // kMaxDepth levels are accepted and one more is refused.
    if (depth == Json::kMaxDepth) throw JsonError("the data is nested too deeply");
    bson_iter_t reader;
    // An empty view may hold a null pointer, so it is refused before the library sees it. The
    // library then checks the length stored in the document against the size given.
    if (bytes.empty() || !bson_iter_init_from_data(&reader, Unsigned(bytes), bytes.size())) {
        throw JsonError(kMalformed);
    }
    while (bson_iter_next(&reader)) {
        // Points into the reader and is valid only until the next step, so the value is decoded
        // within this pass.
        const bson_value_t* element = bson_iter_value(&reader);
        if (!element) throw JsonError(kMalformed);
        if (container.IsArray()) {
            // Array keys are ignored; the order of the elements alone decides their indices.
            container.Append(DecodeValue(*element, depth));
        } else {
            // Members are added in document order, with no search for an earlier one of the same
            // name.
            container.AsObject().emplace_back(bson_iter_key(&reader), DecodeValue(*element, depth));
        }
    }
    // The library tells a fault from the end by this field alone.
    if (reader.err_off != 0) throw JsonError(kMalformed);
    return container;
}

}  // namespace

Bytes ToBson(const Json& object) {
    // The outermost level of BSON is always a document, so a bare array or number cannot be
    // written.
    if (!object.IsObject()) throw object.Mismatch("an object");
    Document document;
    Encode(object, &document.bson);
    // The result is built before `document` is destroyed and its buffer freed.
    return Bytes(View(bson_get_data(&document.bson), document.bson.len));
}

Json FromBson(ByteView document) {
    return Decode(document, Json::Object(), 0);
}

}  // namespace quoffles
