// What is marked to show through whatever hides it: flat in the instance's colour, darkening and thickening towards
// the outline, so that it reads over light things and dark things alike.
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
    float outline = smoothstep(0.45, 0.85, 1.0 - abs(dot(n, normalize(eye - world))));
    float alpha = mix(tint.a, 1.0, outline * 0.7);
    color = vec4(tint.rgb * mix(1.0, 0.3, outline) * alpha, alpha);
}
