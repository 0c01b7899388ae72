// All lighting is done here, for each vertex, because pixels are what a machine without a graphics card pays for.
// Variants: TEXTURED, and SHADOW_TAPS of 0, 1 or 4.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 modelRows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 emission;  // Its alpha is how much of the background is covered: 0 adds light.
layout(location = 9) in vec4 flash;

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec4 toSun;  // w: the strength of shadows.
uniform vec3 sunColor, skyColor, groundColor, rimColor, fogColor;
uniform vec2 fogRange;  // Start, and one over the length.
uniform vec4 surface;   // Rim, gloss, lit, fogged.
uniform vec4 uvTransform;

out vec4 inSun;
#if SHADOW_TAPS > 0
out vec3 inShadow;
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
out vec3 glow;
#endif

const float kWrap = 0.35;

void main() {
    vec3 world = vec4(position, 1.0) * modelRows;
    gl_Position = worldToClip * vec4(world, 1.0);

    vec3 x = modelRows[0].xyz, y = modelRows[1].xyz, z = modelRows[2].xyz;
    vec3 n = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * dot(x, cross(y, z)));
    vec3 toEye = normalize(eye - world);
    float facing = dot(n, toSun.xyz);

    vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
    float sun = max(facing + kWrap, 0.0) / (1.0 + kWrap);
    float edge = 1.0 - abs(dot(n, toEye));
    float highlight = pow(max(dot(n, normalize(toEye + toSun.xyz)), 1e-4), 14.0) * surface.y;

    vec4 base = vertexColor * tint;
    float fog = clamp((distance(eye, world) - fogRange.x) * fogRange.y, 0.0, 1.0) * surface.w;
    float clarity = (1.0 - fog) * (1.0 - flash.a) * base.a;
    vec3 albedo = base.rgb * clarity;
    vec3 rim = rimColor * mix(base.rgb, vec3(1.0), 0.5) * (edge * edge * edge * surface.x * (n.y * 0.35 + 0.65));
    vec3 added = (emission.rgb + rim * surface.z) * clarity +
                 mix(fogColor * fog * emission.a, flash.rgb, flash.a) * base.a;
#ifdef TEXTURED
    texturePoint = uv * uvTransform.xy + uvTransform.zw;
    glow = added;
    added = vec3(0.0);
#endif

    vec3 steady = albedo * mix(vec3(1.0), ambient, surface.z) + added;
    vec3 direct = (albedo * sunColor * sun + highlight * clarity) * surface.z;
    inSun = vec4(steady + direct, base.a * emission.a);
#if SHADOW_TAPS > 0
    // Shadows let go towards the terminator, where a shape would shade itself in steps.
    inShadow = steady + direct * (1.0 - toSun.w * smoothstep(0.05, 0.45, facing));
    shadowPoint = (worldToShadow * vec4(world, 1.0)).xyz;
#endif
}
