/*
 * Holds the GLSL text for three kinds of drawing: surfaces, flat shapes and the sky. The surface
 * and flat fragment shaders call a fog function they do not define, so they must pass through
 * WithFog before compiling; the sky one stands alone. Attribute locations in the text are literal
 * numbers and must agree with the Location enum.
 */
#include "host/render/Shaders.h"

#include <string>

namespace Host::Shaders {

namespace {

// uFog holds the distance where fog starts and the inverse of its depth: with 10 and 0.05, a point
// 20 away is half fogged. Mode 1 blends towards the fog colour. Mode 2 fades colour and alpha
// towards zero, which suits blending that adds light. Other values leave the colour alone.
const char* const Fog = R"(
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec2 uFog;
vec4 Fogged(vec4 color, vec3 world)
{
    float fog = clamp((distance(world, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    if (uFogMode == 1)
        color.rgb = mix(color.rgb, uFogColor, fog);
    else if (uFogMode == 2)
        color *= 1.0 - fog;
    return color;
}
)";

} // namespace

std::string WithFog(std::string_view fragment)
{
    return std::string(Fog) + std::string(fragment);
}

// The model matrix comes from four vertex attributes, or with SKINNED from a weighted sum of bone
// matrices, which must then lead straight to world space. Bone indices must stay below 128.
// vHeight is taken before the matrix, so it is measured in the mesh's own space.
const char* const SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aModel0;
layout(location = 7) in vec4 aModel1;
layout(location = 8) in vec4 aModel2;
layout(location = 9) in vec4 aModel3;
uniform mat4 uViewProjection;
#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[128]; };
#endif
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out float vHeight;
void main()
{
    vHeight = aPosition.y;
#ifdef SKINNED
    mat4 model = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
               + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Cuts away what lies above uFillTop in the mesh's own height. The light direction is the way the
// light travels, hence the minus. A point light's w is its range and its falloff is squared: at 5
// from a light of range 10, reach is 0.5 and a quarter of the light arrives. uPointCount may be 4
// at most.
const char* const SurfaceFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in float vHeight;
uniform vec4 uColor;
uniform float uFillTop;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPositions[4];
uniform vec3 uPointColors[4];
out vec4 oColor;
void main()
{
    if (vHeight > uFillTop)
        discard;
    vec4 color = vColor * uColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositions[i].xyz - vWorld;
            float reach = clamp(1.0 - length(toLight) / uPointPositions[i].w, 0.0, 1.0);
            light += uPointColors[i] * reach * reach * max(dot(n, normalize(toLight)), 0.0);
        }
        color.rgb *= light;
    }
    oColor = Fogged(color, vWorld);
}
)";

// uMatrix goes straight to clip space, while uToWorld serves only the fog distance. vLocal keeps
// the untransformed position, so clip rectangles are given in the same space as the vertices.
const char* const FlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMatrix;
uniform mat4 uToWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vWorld;
void main()
{
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition.xy;
    vWorld = (uToWorld * vec4(aPosition, 1.0)).xyz;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Mode 2 reads only the red channel as coverage, which fits a one-channel glyph texture. Mode 3
// needs texture coordinates from 0 to 1 across the quad; halfway from centre to edge its alpha is
// 0.25 * (3 - 1) = 0.5. The clip includes its lower edges and leaves out its upper ones, so
// touching rectangles share no pixel.
const char* const FlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uMode;
uniform vec4 uColor;
uniform int uClipped;
uniform vec4 uClip;
out vec4 oColor;
void main()
{
    if (uClipped == 1 && (vLocal.x < uClip.x || vLocal.y < uClip.y || vLocal.x >= uClip.z || vLocal.y >= uClip.w))
        discard;
    vec4 color = vColor * uColor;
    if (uMode == 1) {
        color *= texture(uTexture, vUv);
    } else if (uMode == 2) {
        color.a *= texture(uTexture, vUv).r;
    } else if (uMode == 3) {
        float d = length(vUv * 2.0 - 1.0);
        color.a *= clamp(1.0 - d, 0.0, 1.0) * clamp(1.0 - d, 0.0, 1.0) * (3.0 - 2.0 * clamp(1.0 - d, 0.0, 1.0));
    }
    if (color.a <= 0.002)
        discard;
    oColor = Fogged(color, vWorld);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the screen. A depth of 1 puts it on the far plane.
const char* const SkyVertex = R"(
out vec2 vNdc;
void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The power of 0.6 makes the colour change fastest near the horizon: a height of 0.1 is already a
// quarter of the way to the top colour. Below the horizon the height is negated, because pow is
// undefined for a negative base.
const char* const SkyFragment = R"(
in vec2 vNdc;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 oColor;
void main()
{
    vec3 direction = normalize(uForward + vNdc.x * uRight + vNdc.y * uUp);
    float height = direction.y;
    vec3 color = height >= 0.0 ? mix(uHorizon, uTop, pow(height, 0.6)) : mix(uHorizon, uBottom, pow(-height, 0.6));
    oColor = vec4(color, 1.0);
}
)";

} // namespace Host::Shaders
