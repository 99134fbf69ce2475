/*
 * Turns pictures, atlases, cubemaps, shaders, shader variants and materials into engine objects.
 * The work is split in two: each importer reads what it can from the ImportSource at once, then
 * returns a step that captures the result and makes the objects when it is given an ImportContext.
 * Whatever refers to another asset waits for the step, because the references come from the
 * context. Settings and records are plain structs whose Describe lists their JSON fields, and Read
 * fills them.
 */
#include "engine/assets/GraphicsImporters.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

// Shared by a picture's own sprite and the sprites of an atlas, so both take the same keys and
// fall back on the same defaults.
struct SpriteShape {
    static void Describe(Fields<SpriteShape>& fields) {
        fields.Add("pivot", &SpriteShape::pivot);
        fields.Add("border", &SpriteShape::border);
        fields.Add("pixelsPerUnit", &SpriteShape::pixelsPerUnit);
    }

    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100;
};

struct PictureSettings : SpriteShape {
    static void Describe(Fields<PictureSettings>& fields) {
        fields.Inherit<SpriteShape>();
        fields.Add("mipmaps", &PictureSettings::mipmaps);
        fields.Add("readable", &PictureSettings::readable);
        fields.Add("filterMode", &PictureSettings::filterMode);
        fields.Add("wrapMode", &PictureSettings::wrapMode);
    }

    bool mipmaps = true;
    bool readable = false;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

struct AtlasSprite : SpriteShape {
    static void Describe(Fields<AtlasSprite>& fields) {
        fields.Inherit<SpriteShape>();
        fields.Add("texture", &AtlasSprite::texture);
        fields.Add("rect", &AtlasSprite::rect);
    }

    Ref<Texture2D> texture;
    Rect rect;
};

struct VariantRecord {
    static void Describe(Fields<VariantRecord>& fields) {
        fields.Add("shader", &VariantRecord::shader);
        fields.Add("keywords", &VariantRecord::keywords);
    }

    /// By the name that it gives itself, or as an asset.
    Ref<Shader> FindShader(ImportContext& context) const {
        // A shader's own name wins; the same string is read as an asset reference only when no
        // shader goes by that name.
        Ref<Shader> found = Shader::Find(shader);
        if (!found) Detail::ReadAt("shader", [&] { FromJson(found, shader, context.references()); });
        return found;
    }

    // Kept as text so that a record can be read before there is a context; FindShader resolves it
    // within the step.
    std::string shader;
    std::vector<std::string> keywords;
};

struct MaterialRecord : VariantRecord {
    static void Describe(Fields<MaterialRecord>& fields) {
        fields.Inherit<VariantRecord>();
        fields.Add("properties", &MaterialRecord::properties);
        fields.Add("tags", &MaterialRecord::tags);
        fields.Add("renderQueue", &MaterialRecord::renderQueue);
        fields.Add("enableInstancing", &MaterialRecord::enableInstancing);
    }

    // Left as raw JSON, since SetProperty picks the type from each value's form, and a texture
    // needs the context's references.
    Json properties;
    std::map<std::string, std::string> tags;
    int renderQueue = -1;
    bool enableInstancing = false;
};

template <class T>
T Read(const Json& json, const ReferenceReader& references = {}) {
    // A null record or settings value gives a T with its default members, as if no field had been
    // written.
    T value{};
    if (!json.IsNull()) FromJson(value, json, references);
    return value;
}

void SetProperty(Material& material, PropertyId id, const Json& value, const ReferenceReader& references) {
    // The JSON form alone decides the type. 0.5 is a float, [1, 0, 0] and a string that starts
    // with # are colors, and [1, 0, 0, 1] is an array of four floats because its length isn't 3.
    // Any other string names a texture. Arrays must be ruled out before the value is read as a
    // string.
    if (value.IsNumber()) {
        material.SetFloat(id, value.AsFloat());
    } else if (value.IsArray() && value.items().size() != 3) {
        material.SetFloatArray(id, Read<std::vector<float>>(value));
    } else if (value.IsArray() || value.AsString().starts_with('#')) {
        material.SetColor(id, Read<Color>(value));
    } else {
        material.SetTexture(id, Read<Ref<Texture>>(value, references));
    }
}

}  // namespace

ImportStep ImportPicture(ImportSource& source) {
    return [picture = Picture::Decode(source.bytes), settings = Read<PictureSettings>(source.settings),
            name = source.name](ImportContext& context) mutable -> Ref<Object> {
        // The picture is moved out of the step's own capture, so a step can do its work once. From
        // here on the size has to come from the texture.
        const auto texture = context.Make<Texture2D>("", std::move(picture), settings.mipmaps, settings.readable);
        texture->SetFilterMode(settings.filterMode);
        texture->SetWrapMode(settings.wrapMode);
        const Rect whole = Rect::FromMinMax({}, texture->size());
        // The sprite covers the full texture and bears the source's name, while "sprite" is what
        // it is made under.
        context.Make<Sprite>("sprite", texture, whole, settings.pivot, settings.pixelsPerUnit, settings.border)
            ->SetName(name);
        return texture;
    };
}

ImportStep ImportAtlas(ImportSource& source) {
    // Takes the record out of the source, which must not be read for it afterwards.
    return [record = std::move(source.record)](ImportContext& context) -> Ref<Object> {
        const auto atlas = context.Make<SpriteAtlas>("");
        for (const auto& [name, value] : record.members()) {
            Detail::ReadAt(name, [&] {
                // Each entry names its own texture, so one atlas can hold sprites from several.
                const auto sprite = Read<AtlasSprite>(value, context.references());
                atlas->Add(context.Make<Sprite>(name, sprite.texture, sprite.rect, sprite.pivot, sprite.pixelsPerUnit,
                                                sprite.border));
            });
        }
        return atlas;
    };
}

ImportStep ImportCubemap(ImportSource& source) {
    // The source's bytes are a JSON list of six file names. The faces keep the order of that list.
    const auto files = Read<std::array<std::string, 6>>(Json::Parse(Strings::Decode(source.bytes)));
    std::array<Picture, 6> faces;
    for (size_t i = 0; i < faces.size(); ++i) {
        Detail::ReadAt(files[i], [&] { faces[i] = Picture::Decode(source.readFile(files[i])); });
    }
    return
        [faces = std::move(faces)](ImportContext&) mutable -> Ref<Object> { return Create<Cubemap>(std::move(faces)); };
}

ImportStep ImportShader(ImportSource& source) {
    return [text = Strings::Decode(source.bytes), name = source.name](ImportContext& context) -> Ref<Object> {
        const auto shader = context.Own("", Shader::FromText(text, name));
        shader->Compile();
        return shader;
    };
}

ImportStep ImportShaderVariants(ImportSource& source) {
    // The records hold shaders as text, so they can be read here without references.
    return [variants = Read<std::vector<VariantRecord>>(source.record)](ImportContext& context) -> Ref<Object> {
        const auto collection = context.Make<ShaderVariantCollection>("");
        for (const VariantRecord& variant : variants) collection->Add(variant.FindShader(context), variant.keywords);
        return collection;
    };
}

ImportStep ImportMaterial(ImportSource& source) {
    return [record = Read<MaterialRecord>(source.record), name = source.name](ImportContext& context) -> Ref<Object> {
        // The shader is resolved first because the material is made from it; properties, keywords
        // and tags are then applied on top.
        const auto material = context.Make<Material>("", record.FindShader(context));
        material->SetName(name);
        for (const auto& [property, value] : record.properties.members()) {
            Detail::ReadAt(property, [&] { SetProperty(*material, property, value, context.references()); });
        }
        for (const std::string& keyword : record.keywords) material->EnableKeyword(keyword);
        for (const auto& [tag, value] : record.tags) material->SetOverrideTag(tag, value);
        material->SetRenderQueue(record.renderQueue);
        material->SetEnableInstancing(record.enableInstancing);
        return material;
    };
}

}  // namespace Morvex
