in vec4 inSun;
#if SHADOW_TAPS > 0
in vec3 inShadow;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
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
    float sunlight = textureOffset(shadowMap, shadowPoint, ivec2(-1, 0)) +
                     textureOffset(shadowMap, shadowPoint, ivec2(1, 0)) +
                     textureOffset(shadowMap, shadowPoint, ivec2(0, -1)) +
                     textureOffset(shadowMap, shadowPoint, ivec2(0, 1));
    result.rgb = mix(inShadow, inSun.rgb, sunlight * 0.25);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
    result = result * texel + vec4(glow * texel.a, 0.0);
#endif
}
