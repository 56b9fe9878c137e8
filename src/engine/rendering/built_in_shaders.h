#pragma once

// The names of the shaders that every engine has, with the values that each takes.

namespace engine::shaders {

// The vertex colours times "_Color", with light, shadows and fog.
inline constexpr const char* kStandard = "Standard";
inline constexpr const char* kDiffuse = "Game/Mobile/Diffuse";

// Voxel faces whose colours lie in "_MainTex", an exact texture, times "_Color", with light, shadows and fog. The first
// uv is in texels, a texel to a face. A texel holds its face's colour, and in the bits of its alpha the corners that
// "_CornerShade" darkens, in the order of a unit quad's vertices. The shade runs between the corners as it would
// across the two triangles of the face's own quad, so the picture is that of a quad for each face.
inline constexpr const char* kAtlasVoxels = "Voxels/Atlas";

// The vertex colours times "_Color", as they are. The second lets what is behind show through.
inline constexpr const char* kUnlit = "Unlit";
inline constexpr const char* kUnlitTransparent = "Unlit/Transparent";

// "_LineColor".
inline constexpr const char* kLines = "Lines";

// A gradient from "_HorizonColor" up to "_TopColor" and down to "_BottomColor".
inline constexpr const char* kSky = "Sky";

// Flakes in their vertex colours, in front of everything.
inline constexpr const char* kParticles = "Particles";

// The texture of a batch of flat geometry times the vertex colours; the second in shades of grey.
inline constexpr const char* kInterface = "Interface";
inline constexpr const char* kInterfaceGrey = "Game/UI/UIGray";

// The distance from the camera as a grey, from black at its near plane to white at its far plane.
inline constexpr const char* kDepth = "Depth";

// The Engine calls this as it starts.
void RegisterBuiltIn();

}  // namespace engine::shaders
