// What is marked to show through whatever hides it: a solid outline in the instance's colour around a fainter, paler
// inside, which reads over light things and dark things alike and leaves what covers it in sight.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 4) in mat3x4 modelRows;
layout(location = 7) in vec4 tint;

uniform mat4 worldToClip;
uniform vec3 eye;

out vec4 color;

void main() {
    vec3 world = vec4(position, 1.0) * modelRows;
    gl_Position = worldToClip * vec4(world, 1.0);

    vec3 x = modelRows[0].xyz, y = modelRows[1].xyz, z = modelRows[2].xyz;
    vec3 n = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * dot(x, cross(y, z)));
    float outline = smoothstep(0.3, 0.75, 1.0 - abs(dot(n, normalize(eye - world))));
    float alpha = mix(tint.a, 1.0, outline);
    color = vec4(mix(mix(tint.rgb, vec3(1.0), 0.35), tint.rgb * 0.8, outline) * alpha, alpha);
}
