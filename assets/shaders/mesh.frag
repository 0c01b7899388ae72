in vec4 inSun;
#if SHADOW_TAPS > 0
in vec3 inShadow;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
#endif
#ifdef TEXTURED
in vec2 texturePoint;
in vec3 glow;
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    result = inSun;
#if SHADOW_TAPS == 1
    result.rgb = mix(inShadow, inSun.rgb, texture(shadowMap, shadowPoint));
#elif SHADOW_TAPS == 4
    // A turned square of taps hides the map's grid better than an upright one.
    vec3 along = vec3(1.15, 0.45, 0.0) * shadowTexel, across = vec3(-0.45, 1.15, 0.0) * shadowTexel;
    float sunlight = texture(shadowMap, shadowPoint + along) + texture(shadowMap, shadowPoint - along) +
                     texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across);
    result.rgb = mix(inShadow, inSun.rgb, sunlight * 0.25);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
    result = result * texel + vec4(glow * texel.a, 0.0);
#endif
}
